// The window "已知齿厚求公法线，跨棒距": from the normal tooth thickness of an
// external gear and its deviations to the base tangent length and the dimension
// over pins with their deviations, optionally allowing for the radial runout.
#pragma once

#include "platform/form.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

class Formzxk : public platform::Form {
    Q_OBJECT
public:
    const platform::FormSpec& spec() const override;

    // Base tangent length deviations allow for the radial runout tolerance.
    // Alone in its group: once set it stays set.
    QPointer<QRadioButton> Option1;

    // Span number: computed (Option2) or typed into Text14 (Option3).
    QPointer<QGroupBox> Frame3;
    QPointer<QRadioButton> Option2, Option3;

    // Inputs.
    QPointer<QGroupBox> Frame1;
    QPointer<QLabel> Label1, Label2, Label3, Label4, Label5, Label6, Label7;
    QPointer<QLineEdit> Text1;  // number of teeth z
    QPointer<QLineEdit> Text2;  // normal module mn
    QPointer<QLineEdit> Text3;  // normal pressure angle
    QPointer<QLineEdit> Text4;  // helix angle
    QPointer<QLineEdit> Text5;  // normal tooth thickness sn
    QPointer<QLineEdit> Text6;  // upper tooth thickness deviation
    QPointer<QLineEdit> Text7;  // lower tooth thickness deviation

    QPointer<QPushButton> Command1;  // calculate
    QPointer<QPushButton> Command2;  // OK

    // Results.
    QPointer<QGroupBox> Frame2;
    QPointer<QLabel> Label8, Label9, Label10, Label11, Label12, Label13, Label14, Label15;
    QPointer<QLineEdit> Text14;  // span number k
    QPointer<QLineEdit> Text8;   // base tangent length Wk
    QPointer<QLineEdit> Text9;   // its upper deviation
    QPointer<QLineEdit> Text10;  // its lower deviation
    QPointer<QLineEdit> Text11;  // dimension over pins M
    QPointer<QLineEdit> Text15;  // measuring pin diameter
    QPointer<QLineEdit> Text12;  // upper over-pins deviation
    QPointer<QLineEdit> Text13;  // lower over-pins deviation

    void Command1_Click();
    void Command2_Click();
    void Option2_Click();
    void Option3_Click();

protected:
    void bindControls() override;
};
