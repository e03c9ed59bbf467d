// The window "求轴、孔的基本偏差（GB1801-79）": limit deviations of a shaft or hole
// tolerance zone from its nominal size, fundamental deviation letter and
// standard tolerance grade.
#pragma once

#include "platform/form.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

class vykckjbbc : public platform::Form {
    Q_OBJECT
public:
    const platform::FormSpec& spec() const override;

    // The lists of the usual tolerance zones shown in the information box.
    static const QString& shaftZoneList();
    static const QString& holeZoneList();

    QPointer<QGroupBox> Frame1;
    QPointer<QGroupBox> Frame2;
    QPointer<QRadioButton> Option1;  // shaft
    QPointer<QRadioButton> Option2;  // hole
    QPointer<QLabel> Label1;
    QPointer<QLabel> Label2;
    QPointer<QLabel> Label3;
    QPointer<QLabel> Label4;
    QPointer<QLineEdit> Text1;       // nominal size, mm
    QPointer<QComboBox> Combo1;      // standard tolerance grade
    QPointer<QComboBox> Combo2;      // shaft letters
    QPointer<QComboBox> Combo3;      // hole letters
    QPointer<QPlainTextEdit> Text5;  // information box
    QPointer<QLineEdit> Text2;       // zone designation
    QPointer<QLineEdit> Text3;       // upper limit deviation, mm
    QPointer<QLineEdit> Text4;       // lower limit deviation, mm
    QPointer<QPushButton> Command1;
    QPointer<QPushButton> Command2;

    void Option1_Click();
    void Option2_Click();
    void Command1_Click();
    void Command2_Click();

protected:
    void bindControls() override;
    void Form_Load() override;
};
