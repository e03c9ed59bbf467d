// The window "已知公法线长求齿厚，跨棒距": from the measured base tangent length of
// an external spur or helical gear and its deviations, the profile shift
// coefficient, the tooth thickness and its deviations, the constant chord tooth
// thickness, and the dimension over pins with its deviations for the pin the
// user confirms. The window keeps its inputs and several results in single
// precision (see geometry/formxzk_sizes.h).
#pragma once

#include "platform/form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class Formxzk : public platform::Form {
    Q_OBJECT
public:
    const platform::FormSpec& spec() const override;

    QPointer<QLabel> Label1;   // "提供参数"
    QPointer<QLabel> Label10;  // "计算结果"
    QPointer<QLabel> Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9;
    QPointer<QLabel> Label11, Label12, Label13, Label14, Label15, Label16, Label17, Label18, Label19,
        Label20;

    // Inputs.
    QPointer<QLineEdit> Text1;  // number of teeth z
    QPointer<QLineEdit> Text2;  // normal module mn
    QPointer<QLineEdit> Text3;  // normal pressure angle
    QPointer<QLineEdit> Text4;  // helix angle
    QPointer<QLineEdit> Text5;  // base tangent length Wk
    QPointer<QLineEdit> Text6;  // span number k
    QPointer<QLineEdit> Text7;  // upper base tangent length deviation
    QPointer<QLineEdit> Text8;  // lower base tangent length deviation

    QPointer<QPushButton> Command1;  // "开始计算"
    QPointer<QPushButton> Command2;  // OK

    // Results.
    QPointer<QLineEdit> Text9;   // normal tooth thickness sn
    QPointer<QLineEdit> Text10;  // upper tooth thickness deviation
    QPointer<QLineEdit> Text11;  // lower tooth thickness deviation
    QPointer<QLineEdit> Text12;  // profile shift coefficient x
    QPointer<QLineEdit> Text17;  // diameter of the circle where the pins touch the flanks
    QPointer<QLineEdit> Text13;  // dimension over pins M
    QPointer<QLineEdit> Text14;  // upper over-pins deviation
    QPointer<QLineEdit> Text15;  // lower over-pins deviation
    QPointer<QLineEdit> Text16;  // measuring pin diameter
    QPointer<QLineEdit> Text18;  // constant chord tooth thickness

    void Command1_Click();
    void Command2_Click();

protected:
    void bindControls() override;

private:
    void calculate();
};
