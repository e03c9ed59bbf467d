// The window "弧齿锥齿轮计算": blank and tooth sizes of a spiral bevel gear pair
// with a 90-degree shaft angle, from the numbers of teeth and the outer
// transverse module, and the recommended backlash range.
#pragma once

#include "platform/form.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class vykhczcljs : public platform::Form {
    Q_OBJECT
public:
    const platform::FormSpec& spec() const override;

    // Input frame "输入参数".
    QPointer<QGroupBox> Frame1;
    QPointer<QLabel> Label1, Label2, Label3, Label4, Label5, Label6;
    QPointer<QLineEdit> Text1;   // pinion number of teeth z1
    QPointer<QLineEdit> Text16;  // wheel number of teeth z2
    QPointer<QLineEdit> Text2;   // outer transverse module m
    QPointer<QLineEdit> Text3;   // mean normal pressure angle: only whether it is an angle text
    QPointer<QComboBox> Combo1;  // shaft angle (always taken as 90 degrees)
    QPointer<QComboBox> Combo2;  // mean spiral angle (enters no size)

    QPointer<QPushButton> Command1;  // 开始计算
    QPointer<QPushButton> Command2;  // OK

    // Results frame "输出结果": pinion column, wheel column.
    QPointer<QGroupBox> Frame2;
    QPointer<QLabel> Label7, Label8;  // column headings
    QPointer<QLabel> Label9, Label10, Label11, Label12, Label13, Label14, Label15, Label16;
    QPointer<QLineEdit> Text7, Text8;    // reference diameters d1, d2
    QPointer<QLineEdit> Text9, Text10;   // pitch angles
    QPointer<QLineEdit> Text11;          // outer cone distance Re
    QPointer<QLineEdit> Text12, Text13;  // addenda ha1, ha2
    QPointer<QLineEdit> Text6;           // tooth depth h
    QPointer<QLineEdit> Text5;           // working depth hw
    QPointer<QLineEdit> Text14, Text15;  // pitch cone apex to crown
    QPointer<QLineEdit> Text17;          // recommended backlash range

    void Command1_Click();
    void Command2_Click();

protected:
    void bindControls() override;
};
