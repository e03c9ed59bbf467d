// The window "已知跨棒距求公法线、齿厚": from a dimension over pins of an external
// spur or helical gear, its deviations and the pin used, the tooth thickness and
// its deviations, the span number, and the base tangent length and its deviations.
#pragma once

#include "platform/form.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class Formkxz : public platform::Form {
    Q_OBJECT
public:
    const platform::FormSpec& spec() const override;

    // Input frame "参数".
    QPointer<QGroupBox> Frame1;
    QPointer<QLabel> Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8;
    QPointer<QLineEdit> Text1;   // number of teeth z
    QPointer<QLineEdit> Text2;   // normal module mn
    QPointer<QLineEdit> Text3;   // normal pressure angle
    QPointer<QLineEdit> Text4;   // helix angle
    QPointer<QLineEdit> Text5;   // dimension over pins M
    QPointer<QLineEdit> Text6;   // upper over-pins deviation
    QPointer<QLineEdit> Text7;   // lower over-pins deviation
    QPointer<QLineEdit> Text15;  // measuring pin diameter dp

    QPointer<QPushButton> Command1;  // "计算按钮"
    QPointer<QPushButton> Command2;  // OK

    // Results frame "结果".
    QPointer<QGroupBox> Frame2;
    QPointer<QLabel> Label9, Label10, Label11, Label12, Label13, Label14, Label15;
    QPointer<QLineEdit> Text9;   // normal tooth thickness sn
    QPointer<QLineEdit> Text10;  // upper tooth thickness deviation
    QPointer<QLineEdit> Text11;  // lower tooth thickness deviation
    QPointer<QLineEdit> Text8;   // span number k
    QPointer<QLineEdit> Text12;  // base tangent length Wk
    QPointer<QLineEdit> Text13;  // upper base tangent length deviation
    QPointer<QLineEdit> Text14;  // lower base tangent length deviation

    void Command1_Click();
    void Command2_Click();

protected:
    void bindControls() override;

private:
    void calculate();
};
