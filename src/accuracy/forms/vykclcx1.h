// The window "齿轮Fb、Fw、Fr、Ff、fpt、fpb、fi''、Fi''等查询系统（GB10095-88）": looks up the
// GB 10095-88 tolerances of one gear from its number of teeth, normal module,
// helix angle and accuracy grade, the tooth alignment tolerance from an effective
// face width, and the centre distance limit deviation of a pair.
#pragma once

#include "platform/form.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class vykclcx1 : public platform::Form {
    Q_OBJECT
public:
    const platform::FormSpec& spec() const override;

    // Input frame.
    QPointer<QGroupBox> Frame1;
    QPointer<QLabel> Label1, Label2, Label3, Label4;
    QPointer<QLineEdit> Text1;  // number of teeth z
    QPointer<QLineEdit> Text2;  // normal module mn
    QPointer<QLineEdit> Text3;  // helix angle
    QPointer<QComboBox> Combo1; // accuracy grade

    // Buttons.
    QPointer<QPushButton> Command1;  // every table keyed by the reference diameter
    QPointer<QPushButton> Command2;  // OK
    QPointer<QPushButton> Command3;  // tooth alignment tolerance
    QPointer<QPushButton> Command4;  // centre distance limit deviation

    // Output frame (millimetres).
    QPointer<QGroupBox> Frame2;
    QPointer<QLabel> Label5, Label6, Label7, Label8, Label9, Label10, Label11, Label12, Label13,
        Label14, Label15, Label16;
    QPointer<QLineEdit> Text4;   // Fβ
    QPointer<QLineEdit> Text5;   // Ff
    QPointer<QLineEdit> Text6;   // Fr
    QPointer<QLineEdit> Text7;   // ±fpt
    QPointer<QLineEdit> Text8;   // Fw
    QPointer<QLineEdit> Text9;   // Fi''
    QPointer<QLineEdit> Text10;  // fi''
    QPointer<QLineEdit> Text11;  // ±fpb
    QPointer<QLineEdit> Text12;  // ±fa
    QPointer<QLineEdit> Text13;  // contact pattern
    QPointer<QLineEdit> Text14;  // blank datum face radial runout
    QPointer<QLineEdit> Text15;  // blank end face runout

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

protected:
    void bindControls() override;
};
