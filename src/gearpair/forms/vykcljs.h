// The window "齿轮副计算（GB10095-88）": designs and checks an external or internal
// involute gear pair, spur or helical, with its measurement sizes, the GB 10095-88
// tolerances of both gears, the measurement deviations and the start of active
// profile. The boxes are the calculation's store: results stay until a later
// calculation writes them again, and some steps read earlier results back.
#pragma once

#include "gearpair/forms/pair_steps.h"
#include "platform/form.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

class vykcljs : public platform::Form {
    Q_OBJECT
public:
    const platform::FormSpec& spec() const override;

    QPointer<QGroupBox> Frame1, Frame2, Frame3, Frame4;
    QPointer<QRadioButton> Option1;  // external pair
    QPointer<QRadioButton> Option2;  // internal pair
    QPointer<QRadioButton> Option3;  // deviations through the radial runout allowance
    QPointer<QRadioButton> Option4;  // computed span numbers
    QPointer<QRadioButton> Option5;  // typed span numbers
    QPointer<QComboBox> Combo1;      // accuracy grade
    QPointer<QComboBox> Combo2;      // upper tooth thickness deviation code
    QPointer<QComboBox> Combo3;      // lower tooth thickness deviation code
    QPointer<QComboBox> Combo4;      // addendum coefficient
    QPointer<QComboBox> Combo5;      // bottom clearance coefficient
    QPointer<QComboBox> Combo6;      // shaper cutter profile shift coefficient
    QPointer<QPushButton> Command1;  // 开始计算
    QPointer<QPushButton> Command2;  // OK
    QPointer<QLabel> Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10, Label11, Label12, Label13, Label14, Label15, Label16, Label17, Label18, Label19, Label20, Label21, Label22, Label23, Label24, Label25, Label26, Label27, Label28, Label29, Label30, Label31, Label32, Label33, Label34, Label35, Label36, Label37, Label38, Label39, Label40, Label41, Label42, Label43, Label44, Label45, Label46, Label47, Label48, Label49, Label50, Label51;
    QPointer<QLineEdit> Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11, Text12, Text13, Text14, Text15, Text16, Text17, Text18, Text19, Text20, Text21, Text22, Text23, Text24, Text25, Text26, Text27, Text28, Text29, Text30, Text31, Text32, Text33, Text34, Text35, Text36, Text37, Text38, Text39, Text40, Text41, Text42, Text43, Text44, Text45, Text46, Text47, Text48, Text49, Text50, Text51, Text52, Text53, Text54, Text55, Text56, Text57, Text58, Text59, Text60, Text61, Text62, Text63, Text64, Text65, Text66;

    void Command1_Click();
    void Command2_Click();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Option5_Click();

    // The quantity each box of this window shows.
    gearpair::PairBoxes pairBoxes() const;

protected:
    void bindControls() override;

private:
    struct Calculation;
    void internalPairStep(Calculation& c);
    void toleranceStep(Calculation& c);
    void deviationStep(Calculation& c);
    void internalGearDeviationStep(Calculation& c);
};
