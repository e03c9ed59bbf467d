// The window "渐开线inva、a互算查询": converts an involute value into its pressure
// angle (decimal degrees and degrees, minutes, seconds), or an angle into its
// involute value.
#pragma once

#include "platform/form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

class vykinva : public platform::Form {
    Q_OBJECT
public:
    const platform::FormSpec& spec() const override;

    QPointer<QRadioButton> Option1;  // "由inva求a": involute value to angle
    QPointer<QRadioButton> Option2;  // "由a求inva": angle to involute value
    QPointer<QLabel> Label1;
    QPointer<QLineEdit> Text1;       // the involute value or the angle
    QPointer<QPushButton> Command1;  // "查询"
    QPointer<QPushButton> Command2;  // "OK"
    QPointer<QLabel> Label2;
    QPointer<QLineEdit> Text2;       // the angle in degrees, or the involute value
    QPointer<QLabel> Label3;         // "即"
    QPointer<QLineEdit> Text3;       // the angle as degrees, minutes and seconds

    void Option1_Click();
    void Option2_Click();
    void Command1_Click();
    void Command2_Click();

protected:
    void bindControls() override;

private:
    void angleFromInvolute();
    void involuteFromAngle();
};
