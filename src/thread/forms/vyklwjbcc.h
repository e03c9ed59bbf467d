// The window "普通螺纹基本尺寸查询": basic dimensions of a metric thread of nominal
// diameter 3 to 68 mm. In coarse mode "查询" shows the coarse pitch, the fine
// pitch series, D2, D1 and the tap drill from the coarse thread table; once
// "细牙查询" is set (for good, until the window closes) it asks for a fine pitch
// and computes D2, D1 and the tap drill for that pitch.
#pragma once

#include "platform/form.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

class vyklwjbcc : public platform::Form {
    Q_OBJECT
public:
    const platform::FormSpec& spec() const override;

    QPointer<QGroupBox> Frame1;
    QPointer<QGroupBox> Frame2;
    QPointer<QLabel> Label1;
    QPointer<QLabel> Label2;
    QPointer<QLabel> Label3;
    QPointer<QLabel> Label4;
    QPointer<QLabel> Label5;
    QPointer<QLabel> Label6;
    QPointer<QComboBox> Combo1;       // nominal diameter D
    QPointer<QRadioButton> Option1;   // fine pitch mode
    QPointer<QLineEdit> Text2;        // coarse pitch
    QPointer<QLineEdit> Text3;        // fine pitch series, or the fine pitch asked for
    QPointer<QLineEdit> Text4;        // pitch diameter D2
    QPointer<QLineEdit> Text5;        // minor diameter D1
    QPointer<QLineEdit> Text6;        // tap drill diameter
    QPointer<QPushButton> Command1;
    QPointer<QPushButton> Command2;

    void Command1_Click();
    void Command2_Click();
    void Option1_Click();

protected:
    void bindControls() override;

private:
    void coarseQuery(double d);
    void fineQuery(double d);
};
