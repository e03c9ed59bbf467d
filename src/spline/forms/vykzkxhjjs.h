// The window "花键计算(GB/T 3478.1-1995)": dimensions, tolerances and measures one
// internal or external involute spline to GB/T 3478.1-1995.
#pragma once

#include "platform/form.h"
#include "spline/calculation.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

class vykzkxhjjs : public platform::Form {
    Q_OBJECT
public:
    const platform::FormSpec& spec() const override;

    // Input frame "提供参数".
    QPointer<QGroupBox> Frame1;
    QPointer<QGroupBox> Frame2;       // "花键选择"
    QPointer<QRadioButton> Option1;   // internal spline
    QPointer<QRadioButton> Option2;   // external spline
    QPointer<QLineEdit> Text1;        // number of teeth z
    QPointer<QComboBox> Combo5;       // module m
    QPointer<QComboBox> Combo2;       // pressure angle variant
    QPointer<QLineEdit> Text19;       // spline length g
    QPointer<QLineEdit> Text4;        // profile shift coefficient x
    QPointer<QComboBox> Combo1;       // accuracy grade
    QPointer<QComboBox> Combo3;       // standard tolerance grade of the diameters
    QPointer<QLabel> Label46;
    QPointer<QComboBox> Combo4;       // fundamental deviation letter (external spline)
    QPointer<QRadioButton> Option3;   // own measuring pin diameter
    QPointer<QPushButton> Command1;   // "开始计算"
    QPointer<QPushButton> Command2;   // "OK"

    // Result frame "计算结果": internal column, then external column.
    QPointer<QGroupBox> Frame3;
    // Diameters.
    QPointer<QLineEdit> Text5, Text56;    // pitch diameter
    QPointer<QLineEdit> Text30, Text57;   // base diameter
    QPointer<QLineEdit> Text11, Text58;   // minimum root fillet radius
    QPointer<QLineEdit> Text6, Text14;    // form diameter
    QPointer<QLineEdit> Text3, Text22;    // major diameter
    QPointer<QLineEdit> Text31, Text35;   // its upper deviation
    QPointer<QLineEdit> Text32, Text36;   // its lower deviation
    QPointer<QLineEdit> Text20, Text23;   // minor diameter
    QPointer<QLineEdit> Text33, Text37;   // its upper deviation
    QPointer<QLineEdit> Text34, Text38;   // its lower deviation
    // Measurement.
    QPointer<QLineEdit> Text12, Text50;   // measuring pin diameter
    QPointer<QLineEdit> Text54, Text55;   // dimension between / over pins
    QPointer<QLineEdit> Text21, Text51;   // its upper deviation
    QPointer<QLineEdit> Text13, Text52;   // its lower deviation
    QPointer<QLineEdit> Text49;           // span number
    QPointer<QLineEdit> Text48;           // mean base tangent length, maximum
    QPointer<QLineEdit> Text47;           // mean base tangent length, minimum
    // Space width and tooth thickness at the pitch circle.
    QPointer<QLineEdit> Text39, Text40;   // basic
    QPointer<QLineEdit> Text7, Text18;    // effective maximum
    QPointer<QLineEdit> Text8, Text16;    // actual maximum
    QPointer<QLineEdit> Text9, Text17;    // actual minimum
    QPointer<QLineEdit> Text10, Text15;   // effective minimum
    // Accuracy.
    QPointer<QLineEdit> Text2, Text53;    // grade designation
    QPointer<QLineEdit> Text24, Text27;   // Fp
    QPointer<QLineEdit> Text25, Text28;   // Ff
    QPointer<QLineEdit> Text26, Text29;   // Fbeta
    QPointer<QLineEdit> Text43, Text46;   // machining tolerance T
    QPointer<QLineEdit> Text42, Text44;   // total tolerance T + lambda
    QPointer<QLineEdit> Text41, Text45;   // effective variation lambda

    void Command1_Click();
    void Command2_Click();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Combo1_Change();

protected:
    void bindControls() override;

private:
    // The values one calculation has read from the input controls.
    struct Reading {
        double z = 0, m = 0, x = 0, g = 0, grade = 0;
        spline::Variant variant{};
        std::optional<double> diameterGrade;
        int letterCode = 0;
        bool ownPin = false;
    };
    void calculate();
    void calculateInternal(const Reading& in);
    void calculateExternal(const Reading& in);
    // The measuring pin diameter: the own pin when Option3 is set, else the
    // recommended pin, else the proposed pin offered in the pin prompt; shown in
    // pinBox. limitWidth is Emax (internal) or Smin (external).
    double measuringPin(const Reading& in, spline::Kind kind, const spline::Geometry& geo, double limitWidth,
                        double diameterShift, QLineEdit* pinBox);
};
