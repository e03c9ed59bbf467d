// The window "角度、分、秒转换及三角函数": converts angles between degrees, minutes
// and seconds and decimal degrees, or between degrees and radians, and evaluates
// the trigonometric functions and their inverses.
#pragma once

#include "platform/form.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kernel {
struct TrigValue;
}

class vykjdchd : public platform::Form {
    Q_OBJECT
public:
    const platform::FormSpec& spec() const override;

    QPointer<QGroupBox> Frame1;       // "提供数据"
    QPointer<QLabel> Label3;          // hint on the angle text notation
    QPointer<QLabel> Label1;          // caption of the input
    QPointer<QLineEdit> TxtDEC;       // the input
    QPointer<QGroupBox> Frame2;       // "输出结果"
    QPointer<QLabel> Label2;          // caption of the output
    QPointer<QLineEdit> TxtDFM;       // the output
    QPointer<QPushButton> Command1;   // "角度转换"
    QPointer<QPushButton> Command2;   // "OK"
    QPointer<QPushButton> Command3;   // "COS()"
    QPointer<QPushButton> Command4;   // "SIN()"
    QPointer<QPushButton> Command5;   // "COS()反函数"
    QPointer<QPushButton> Command6;   // "SIN()反函数"
    QPointer<QPushButton> Command7;   // "TAN()反函数"
    QPointer<QPushButton> Command8;   // "TAN()"
    QPointer<QPushButton> Command9;   // "Ctg()"
    QPointer<QPushButton> Command10;  // "角度转弧度"
    QPointer<QPushButton> Command11;  // "弧度转角度"

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void Command10_Click();
    void Command11_Click();

protected:
    void bindControls() override;

private:
    void setCaptions(const QString& input, const QString& output);
    // Writes a function value rounded to 3 decimals, or shows the box its fault calls for.
    void writeValue(const kernel::TrigValue& value);
};
