// The window "齿轮中国标准  GB/T 10095-2001 idt ISO 1328:1997": the tolerances of
// one gear to GB/T 10095-2001 (ISO 1328) from its number of teeth, normal
// module, helix angle and accuracy grade, shown in millimetres, with the
// contact pattern and the grade designation. A second button looks up the
// helix tolerances for an effective face width asked in a prompt.
#pragma once

#include "platform/form.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

class vykISO : public platform::Form {
    Q_OBJECT
public:
    const platform::FormSpec& spec() const override;

    // Input frame "输入参数".
    QPointer<QGroupBox> Frame1;
    QPointer<QLabel> Label1;
    QPointer<QLineEdit> Text1;  // number of teeth z
    QPointer<QLabel> Label2;
    QPointer<QLineEdit> Text2;  // normal module mn, mm
    QPointer<QLabel> Label3;
    QPointer<QLineEdit> Text9;  // helix angle: decimal degrees or an angle text
    QPointer<QLabel> Label4;
    QPointer<QComboBox> Combo1;  // accuracy grade, chosen or typed

    QPointer<QPushButton> Command3;  // helix tolerances
    QPointer<QPushButton> Command1;  // every other tolerance
    QPointer<QPushButton> Command2;  // OK

    // Output frame "输出结果", all values in mm.
    QPointer<QGroupBox> Frame2;
    QPointer<QLabel> Label5;
    QPointer<QLineEdit> Text3;  // ±fpt
    QPointer<QLabel> Label6;
    QPointer<QLineEdit> Text4;  // Fp
    QPointer<QLabel> Label7;
    QPointer<QLineEdit> Text5;  // Fα
    QPointer<QLabel> Label8;
    QPointer<QLineEdit> Text11;  // ffα
    QPointer<QLabel> Label9;
    QPointer<QLineEdit> Text12;  // ±fHα
    QPointer<QLabel> Label10;
    QPointer<QLineEdit> Text6;  // F''i
    QPointer<QLabel> Label11;
    QPointer<QLineEdit> Text7;  // f''i
    QPointer<QLabel> Label12;
    QPointer<QLineEdit> Text8;  // Fr
    QPointer<QLabel> Label13;
    QPointer<QLineEdit> Text16;  // contact pattern
    QPointer<QLabel> Label14;
    QPointer<QLineEdit> Text15;  // grade designation
    QPointer<QLabel> Label15;
    QPointer<QLineEdit> Text10;  // Fβ
    QPointer<QLabel> Label16;
    QPointer<QLineEdit> Text13;  // ffβ
    QPointer<QLabel> Label17;
    QPointer<QLineEdit> Text14;  // ±fHβ

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

protected:
    void bindControls() override;

private:
    // The reference diameter d = (mn / cos β) · z, the normal module and the
    // grade, read afresh from the input boxes at each click.
    struct Inputs {
        double d;
        double mn;
        double grade;
    };
    Inputs readInputs() const;
};
