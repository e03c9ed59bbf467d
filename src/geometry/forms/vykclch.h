// The window "齿轮测绘": identifies a cylindrical gear from sizes measured on it.
// The base pitch from two base tangent lengths leads the user to module and
// pressure angle in a base pitch table; the helix angle at the reference cylinder
// follows from the tip diameter and the helix angle measured on the tip.
#pragma once

#include "platform/form.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class vykclch : public platform::Form {
    Q_OBJECT
public:
    const platform::FormSpec& spec() const override;

    // Input frame "参数输入".
    QPointer<QGroupBox> Frame1;
    QPointer<QLabel> Label1, Label2, Label3, Label4, Label5, Label6, Label7;
    QPointer<QLineEdit> Text1;   // number of teeth z (for the user's notes)
    QPointer<QLineEdit> Text3;   // measured tip diameter da
    QPointer<QLineEdit> Text5;   // measured root diameter df (for the user's notes)
    QPointer<QLineEdit> Text7;   // base tangent length over k + 1 teeth
    QPointer<QLineEdit> Text9;   // base tangent length over k teeth
    QPointer<QLineEdit> Text11;  // helix angle measured on the tip cylinder
    QPointer<QLineEdit> Text13;  // centre distance (for the user's notes)

    QPointer<QPushButton> Command1;  // 计算
    QPointer<QPushButton> Command2;  // OK

    // Results frame "结果输出".
    QPointer<QGroupBox> Frame2;
    QPointer<QLabel> Label8, Label9, Label10, Label11, Label12;
    QPointer<QLineEdit> Text15;  // module
    QPointer<QLineEdit> Text17;  // pressure angle
    QPointer<QLineEdit> Text19;  // helix angle at the reference cylinder
    QPointer<QLineEdit> Text14;  // addendum coefficient
    QPointer<QLineEdit> Text21;  // bottom clearance coefficient

    void Command1_Click();
    void Command2_Click();

protected:
    void bindControls() override;
};
