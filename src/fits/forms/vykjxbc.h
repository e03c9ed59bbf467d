// The window "求未注公差尺寸的极限偏差（GB1804-79）": limit deviations of a dimension
// without tolerance indication (H for holes, h for shafts, JS or js for lengths,
// grades IT12 to IT18).
#pragma once

#include "platform/form.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>

class vykjxbc : public platform::Form {
    Q_OBJECT
public:
    const platform::FormSpec& spec() const override;

    // The usage note shown in Text5.
    static const QString& note();

    QPointer<QGroupBox> Frame1;
    QPointer<QGroupBox> Frame2;
    QPointer<QLabel> Label1;
    QPointer<QLabel> Label2;
    QPointer<QLabel> Label3;
    QPointer<QLabel> Label4;
    QPointer<QLineEdit> Text1;       // nominal size, mm
    QPointer<QComboBox> Combo3;      // fundamental deviation letter
    QPointer<QComboBox> Combo1;      // standard tolerance grade
    QPointer<QPlainTextEdit> Text5;  // usage note
    QPointer<QLineEdit> Text2;       // zone designation
    QPointer<QLineEdit> Text3;       // upper limit deviation, mm
    QPointer<QLineEdit> Text4;       // lower limit deviation, mm
    QPointer<QPushButton> Command1;
    QPointer<QPushButton> Command2;

    void Command1_Click();
    void Command2_Click();

protected:
    void bindControls() override;
    void Form_Load() override;
};
