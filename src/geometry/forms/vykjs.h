// The window "齿轮计算": geometry and measurement sizes of one external involute
// spur or helical gear (diameters, heights, base helix angle, span number, base
// tangent length, tooth thickness, dimension over pins, constant chord).
#pragma once

#include "platform/form.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

class vykjs : public platform::Form {
    Q_OBJECT
public:
    const platform::FormSpec& spec() const override;

    // Inputs.
    QPointer<QGroupBox> Frame1;
    QPointer<QLabel> Label1, Label2, Label3, Label4, Label5, Label6, Label7;
    QPointer<QLineEdit> Text1;   // number of teeth z
    QPointer<QLineEdit> Text2;   // normal module mn
    QPointer<QLineEdit> Text3;   // normal pressure angle
    QPointer<QLineEdit> Text4;   // helix angle
    QPointer<QLineEdit> Text5;   // profile shift coefficient x
    QPointer<QComboBox> Combo1;  // addendum coefficient
    QPointer<QComboBox> Combo2;  // bottom clearance coefficient
    // Span number computed (Option1) or typed into Text15 (Option2); the
    // calculation reads them, a click alone changes nothing.
    QPointer<QGroupBox> Frame3;
    QPointer<QRadioButton> Option1, Option2;

    QPointer<QPushButton> Command1;  // calculate
    QPointer<QPushButton> Command2;  // OK

    // Results.
    QPointer<QGroupBox> Frame2;
    QPointer<QLabel> Label8, Label9, Label10, Label11, Label12, Label13, Label14, Label15, Label16,
        Label17, Label18, Label19, Label20, Label21, Label22;
    QPointer<QLineEdit> Text6;   // reference diameter d
    QPointer<QLineEdit> Text12;  // base diameter db
    QPointer<QLineEdit> Text13;  // base helix angle
    QPointer<QLineEdit> Text7;   // addendum ha
    QPointer<QLineEdit> Text8;   // dedendum hf
    QPointer<QLineEdit> Text9;   // tooth depth h
    QPointer<QLineEdit> Text10;  // tip diameter da
    QPointer<QLineEdit> Text11;  // root diameter df
    QPointer<QLineEdit> Text14;  // normal tooth thickness sn
    QPointer<QLineEdit> Text15;  // span number k
    QPointer<QLineEdit> Text16;  // base tangent length Wk
    QPointer<QLineEdit> Text17;  // measuring pin diameter dp
    QPointer<QLineEdit> Text18;  // dimension over pins M
    QPointer<QLineEdit> Text19;  // constant chord tooth thickness sc
    QPointer<QLineEdit> Text20;  // constant chord height hc

    void Command1_Click();
    void Command2_Click();

protected:
    void bindControls() override;
};
