// The window "齿轮副计算（GB/10095.1-2001 idt ISO 1328:1997）": an external gear
// pair with the GB/T 10095-2001 (ISO 1328) tolerances of both gears and tooth
// thickness deviations derived from the minimum backlash and the radial runout.
#pragma once

#include "gearpair/forms/pair_steps.h"
#include "platform/form.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <optional>

class vykcljsgb : public platform::Form {
    Q_OBJECT
public:
    const platform::FormSpec& spec() const override;

    // Input frame.
    QPointer<QGroupBox> Frame1, Frame2;
    QPointer<QRadioButton> Option1;  // external gear pair
    QPointer<QRadioButton> Option2;  // internal gear pair (no calculation)
    QPointer<QLabel> Label1, Label44, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label45;
    QPointer<QLineEdit> Text1;   // z1
    QPointer<QLineEdit> Text2;   // z2
    QPointer<QLineEdit> Text3;   // normal module mn
    QPointer<QLineEdit> Text4;   // normal pressure angle
    QPointer<QLineEdit> Text5;   // helix angle
    QPointer<QComboBox> Combo4;  // addendum coefficient
    QPointer<QComboBox> Combo5;  // bottom clearance coefficient
    QPointer<QLineEdit> Text8;   // centre distance a (also ai of the minimum backlash)
    QPointer<QComboBox> Combo1;  // accuracy grade
    QPointer<QLineEdit> Text6;   // face width b

    // Span number options, buttons, picture.
    QPointer<QGroupBox> Frame3;
    QPointer<QRadioButton> Option4;  // computed span numbers
    QPointer<QRadioButton> Option5;  // typed span numbers
    QPointer<QPushButton> Command1, Command2;
    QPointer<QLabel> Image1;

    // Results frame.
    QPointer<QGroupBox> Frame4;
    QPointer<QLabel> Label9, Label10, Label11, Label12, Label13, Label14, Label15, Label16, Label17,
        Label18, Label19, Label20, Label21, Label22, Label23, Label24, Label25, Label26, Label27,
        Label28, Label29, Label30, Label31, Label32, Label33, Label34, Label35, Label36, Label37,
        Label38, Label39, Label40, Label41, Label42, Label43, Label46, Label47;
    QPointer<QLabel> Line1, Line2;
    QPointer<QLineEdit> Text7, Text9, Text10, Text11, Text12, Text13, Text14, Text15, Text16, Text17,
        Text18, Text19, Text20, Text21, Text22, Text23, Text24, Text25, Text26, Text27, Text28, Text29,
        Text30, Text31, Text32, Text33, Text34, Text35, Text36, Text37, Text38, Text39, Text40, Text41,
        Text42, Text43, Text44, Text45, Text46, Text47, Text48, Text49, Text50, Text51, Text52, Text53,
        Text54, Text55, Text56, Text57, Text58, Text59, Text60, Text61, Text62, Text63, Text64, Text65;

    void Command1_Click();
    void Command2_Click();
    void Option4_Click();
    void Option5_Click();

protected:
    void bindControls() override;

private:
    // The boxes of this window by the quantity that the shared pair steps write.
    gearpair::PairBoxes pairBoxes() const;
    void calculate();
    void writeAccuracy(double d1, double d2, double mn, double grade);
};
