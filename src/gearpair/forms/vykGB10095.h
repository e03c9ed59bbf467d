// The window "齿轮侧隙和齿厚公差（GB/10095-2002 idt ISO 1328:1997）": backlash and
// tooth thickness tolerances of one external or internal gear, with the span
// number, base tangent length and a measuring pin with the dimension over
// (between) pins, each with the deviations that follow from the backlash.
#pragma once

#include "platform/form.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

class vykGB10095 : public platform::Form {
    Q_OBJECT
public:
    const platform::FormSpec& spec() const override;

    // Input frame.
    QPointer<QGroupBox> Frame1;
    QPointer<QRadioButton> Option1;  // external gear
    QPointer<QRadioButton> Option2;  // internal gear
    QPointer<QLabel> Label7, Label2, Label5, Label8, Label12, Label1, Label6, Label17;
    QPointer<QLineEdit> Text6;   // number of teeth z
    QPointer<QLineEdit> Text2;   // normal module mn
    QPointer<QLineEdit> Text5;   // normal pressure angle
    QPointer<QLineEdit> Text7;   // helix angle
    QPointer<QLineEdit> Text11;  // profile shift coefficient x
    QPointer<QLineEdit> Text1;   // centre distance ai
    QPointer<QComboBox> Combo1;  // accuracy grade
    QPointer<QComboBox> Combo2;  // standard measuring pin diameter

    // On the window.
    QPointer<QRadioButton> Option3;  // take the pin from the standard list
    QPointer<QPushButton> Command1;
    QPointer<QPushButton> Command2;

    // Results frame.
    QPointer<QGroupBox> Frame2;
    QPointer<QLabel> Label3, Label13, Label4, Label9, Label18, Label14, Label10, Label11, Label15,
        Label16, Label19, Label20;
    QPointer<QLineEdit> Text3;   // jbnmin
    QPointer<QLineEdit> Text12;  // normal tooth thickness sn
    QPointer<QLineEdit> Text4;   // Esns
    QPointer<QLineEdit> Text8;   // Esni
    QPointer<QLineEdit> Text16;  // span number k
    QPointer<QLineEdit> Text13;  // base tangent length Wk
    QPointer<QLineEdit> Text9;   // Ebns
    QPointer<QLineEdit> Text10;  // Ebni
    QPointer<QLineEdit> Text14;  // pin diameter dp
    QPointer<QLineEdit> Text15;  // dimension over (between) pins M
    QPointer<QLineEdit> Text17;  // Eyns
    QPointer<QLineEdit> Text18;  // Eyni

    void Command1_Click();
    void Command2_Click();
    void Option3_Click();

protected:
    void bindControls() override;
    void Form_Load() override;

private:
    void calculate();
};
