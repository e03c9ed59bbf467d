/*
 * Runs the calculate steps that the gear pair windows share, writing each result into the box that
 * PairBoxes maps to its quantity as soon as it is known. runExternalGeometry builds PairBasics and
 * ExternalPairGeometry in stages, with the profile shift prompt between the base circles and the
 * diameters. runExternalMeasurement then reads both through ExternalPair.
 * externalActiveProfileData copies what runActiveProfile needs, and runActiveProfile also accepts
 * an internal pair's own working angle. Every write passes its value through finiteOrFault first,
 * so the first non-finite result stops the calculation and leaves the earlier boxes filled.
 */
#include "gearpair/forms/pair_steps.h"

#include "gearpair/forms/measurement_prompts.h"
#include "gearpair/measurement.h"
#include "kernel/angles.h"
#include "kernel/fault.h"
#include "kernel/numtext.h"
#include "platform/calculation.h"
#include "platform/dialogs.h"

namespace gearpair {

using kernel::finiteOrFault;
using kernel::numText;
using kernel::valueOrFault;

// By the header rule, v = 12.34567 with 3 decimals gives Int(12345.67 + 0.5) / 1000 = 12.346; the
// rounded value is checked again before it becomes text.
void writeRounded(QLineEdit* box, double v, int decimals) {
    box->setText(numText(finiteOrFault(kernel::roundDecimals(finiteOrFault(v), decimals))));
}

void writeNumber(QLineEdit* box, double v) { box->setText(numText(finiteOrFault(v))); }

void writeAngle(QLineEdit* box, double degrees, bool angleTexts) {
    // The check comes before the branch, so a non-finite angle stops the calculation on the DWS
    // text path as well as the decimal one.
    finiteOrFault(degrees);
    if (angleTexts)
        box->setText(kernel::DWS(degrees));
    else
        writeRounded(box, degrees, 3);
}

void writeNotGiven(QLineEdit* box) { box->setText(QStringLiteral(" \\")); }

void paintSpanBoxes(const PairBoxes& boxes, unsigned colour) {
    colourSpanBox(boxes.k1, colour);
    colourSpanBox(boxes.k2, colour);
}

// Cancel or an answer that is no number is not rejected here: readNumber gives the leading number
// (0 for Cancel), and only a non-finite result stops.
double askProfileShift(double sumX) {
    const QString answer = platform::inputText(QStringLiteral("请输入齿轮1的变位系数："), QStringLiteral("变位系数"),
                                               numText(finiteOrFault(sumX)), kPromptLeftTwips);
    return finiteOrFault(kernel::readNumber(answer));
}

ExternalPair runExternalGeometry(const PairData& p, const PairBoxes& boxes) {
    ExternalPair r;
    // pairReferenceDiameters creates the basics, and pairBaseCircles and pairProfileShiftSum fill
    // more of the same object; sumX must exist before the profile shift prompt proposes it.
    PairBasics& b = r.basics = pairReferenceDiameters(p);
    writeRounded(boxes.d1, b.d1);
    writeRounded(boxes.d2, b.d2);
    pairBaseCircles(p, b);
    writeRounded(boxes.db1, b.db1);
    writeRounded(boxes.db2, b.db2);
    writeAngle(boxes.betaB, b.betaBDegrees, p.angleTexts);
    pairProfileShiftSum(p, b);

    const double x1 = askProfileShift(b.sumX);
    // pairDiameters derives x2 and the diameters from x1 and the basics; x1 is written unrounded
    // as answered, x2 to 4 decimals.
    ExternalPairGeometry& g = r.geometry = pairDiameters(p, b, x1);
    writeNumber(boxes.x1, g.x1);
    writeRounded(boxes.x2, g.x2, 4);
    writeRounded(boxes.ha1, g.ha1);
    writeRounded(boxes.ha2, g.ha2);
    writeRounded(boxes.hf1, g.hf1);
    writeRounded(boxes.hf2, g.hf2);
    writeRounded(boxes.h, g.h);
    writeRounded(boxes.da1, g.da1);
    writeRounded(boxes.da2, g.da2);
    writeRounded(boxes.df1, g.df1);
    writeRounded(boxes.df2, g.df2);

    pairContactRatios(p, b, g);
    // A too small contact ratio shows the critical warning and ends the calculation, so the
    // contact ratio and sliding boxes stay unwritten while the diameters above keep their texts.
    if (contactRatioTooSmall(finiteOrFault(g.epsAlpha))) {
        platform::beepAndMessage(QStringLiteral("计算检验重合度ea<=1.1,故此设计输入参数不合理"), QStringLiteral("警告"),
                                 platform::Icon::Critical);
        platform::endCalculation();
    }
    writeRounded(boxes.epsAlpha, g.epsAlpha);
    writeRounded(boxes.epsBeta, g.epsBeta);
    writeRounded(boxes.epsGamma, g.epsGamma);
    pairSpecificSliding(p, b, g);
    writeRounded(boxes.eta1, g.eta1);
    writeRounded(boxes.eta2, g.eta2);
    return r;
}

PairMeasurement runExternalMeasurement(const PairData& p, const ExternalPair& pair, const PairBoxes& boxes,
                                       bool typedSpan) {
    const PairBasics& b = pair.basics;
    const ExternalPairGeometry& g = pair.geometry;
    PairMeasurement m;
    m.zv1 = b.zv1;
    m.zv2 = b.zv2;
    // The empty-box notice comes only after both boxes have been read through valueOrFault; when
    // it shows, the calculation then continues with the values read.
    if (typedSpan) {
        const QString t1 = boxes.k1->text();
        const QString t2 = boxes.k2->text();
        m.k1 = valueOrFault(kernel::readNumberChecked(t1));
        m.k2 = valueOrFault(kernel::readNumberChecked(t2));
        if (t1.isEmpty() || t2.isEmpty()) userSpanNumberNotice();
    } else {
        // Gear 2's raw span number goes through the cascade rounding, gear 1's does not.
        m.k1 = roundSpanNumber(finiteOrFault(rawSpanNumber(finiteOrFault(m.zv1), p.alphaN, g.x1)),
                               SpanRounding::Nearest);
        m.k2 = roundSpanNumber(finiteOrFault(rawSpanNumber(finiteOrFault(m.zv2), p.alphaN, g.x2)),
                               SpanRounding::CascadeNearest);
    }
    writeNumber(boxes.k1, m.k1);
    writeNumber(boxes.k2, m.k2);

    m.wk1 = baseTangentLength(p.mn, p.alphaN, b.invAlphaN, m.zv1, m.k1, g.x1);
    writeRounded(boxes.wk1, m.wk1);
    m.wk2 = baseTangentLength(p.mn, p.alphaN, b.invAlphaN, m.zv2, m.k2, g.x2);
    writeRounded(boxes.wk2, m.wk2);
    m.sn1 = normalToothThickness(p.mn, p.alphaN, g.x1);
    writeRounded(boxes.sn1, m.sn1);
    m.sn2 = normalToothThickness(p.mn, p.alphaN, g.x2);
    writeRounded(boxes.sn2, m.sn2);

    // With LeadingNumber the optional always holds the read number, so valueOrFault cannot end
    // here; Cancel reads 0. The one dp serves both gears.
    m.dp = finiteOrFault(valueOrFault(askPinDiameter(numText(finiteOrFault(proposedPinDiameter(p.mn))),
                                                     AnswerReading::LeadingNumber)));
    m.invM1 = pinCentreInvolute(p.z1, p.mn, p.alphaN, b.invAlphaT, g.x1, m.dp);
    // The pin angle search starts at 60 degrees with single precision; when it finds no angle,
    // valueOrFault stops the calculation before m1 is written.
    m.alphaM1 = valueOrFault(solvePinAngle(m.invM1, startAngle(60), Precision::Single));
    m.m1 = overPinsDimension(b.d1, b.alphaT, m.alphaM1, m.dp, p.z1);
    writeRounded(boxes.m1, m.m1);
    writeNumber(boxes.dp, m.dp);
    m.invM2 = pinCentreInvolute(p.z2, p.mn, p.alphaN, b.invAlphaT, g.x2, m.dp);
    m.alphaM2 = valueOrFault(solvePinAngle(m.invM2, startAngle(60), Precision::Single));
    m.m2 = overPinsDimension(b.d2, b.alphaT, m.alphaM2, m.dp, p.z2);
    writeRounded(boxes.m2, m.m2);
    return m;
}

ActiveProfileData externalActiveProfileData(const PairData& p, const ExternalPair& pair) {
    ActiveProfileData d;
    d.kind = PairKind::External;
    d.z1 = p.z1;
    d.z2 = p.z2;
    d.alphaT = pair.basics.alphaT;
    d.xt1 = pair.geometry.xt1;
    d.xt2 = pair.geometry.xt2;
    d.a = p.a;
    d.da1 = pair.geometry.da1;
    d.db1 = pair.basics.db1;
    d.da2 = pair.geometry.da2;
    d.db2 = pair.basics.db2;
    return d;
}

void runActiveProfile(const ActiveProfileData& d, const PairBoxes& boxes) {
    // All five lengths are checked before the tip test, so a non-finite value stops the
    // calculation instead of reaching tipInsideBase.
    for (const double v : {d.a, d.da1, d.db1, d.da2, d.db2}) finiteOrFault(v);
    // This only shows a message and returns; the calculation goes on and the four boxes keep
    // whatever text they had.
    if (tipInsideBase(d.da1, d.db1, d.da2, d.db2)) {
        platform::plainMessage(QStringLiteral("基圆直径比齿顶直径大! 无法计算起始圆"));
        return;
    }
    std::optional<double> alphaWt;
    if (d.kind == PairKind::External)
        alphaWt = workingAngleFromInvolute(finiteOrFault(activeProfileTarget(d.alphaT, d.xt1, d.xt2, d.z1, d.z2)));
    else
        alphaWt = finiteOrFault(d.alphaWt);
    if (!alphaWt) {
        // No whole degree up to 91 brackets the working angle: nothing to show.
        for (QLineEdit* box : {boxes.dNf1, boxes.dNf2, boxes.roll1, boxes.roll2}) box->setText(QString());
        return;
    }
    const ActiveProfile ap = activeProfile(*alphaWt, d.a, d.da1, d.db1, d.da2, d.db2, d.kind);
    boxes.dNf1->setText(activeProfileText(finiteOrFault(ap.dNf1)));
    boxes.dNf2->setText(activeProfileText(finiteOrFault(ap.dNf2)));
    boxes.roll1->setText(activeProfileText(finiteOrFault(ap.rollDeg1)));
    boxes.roll2->setText(activeProfileText(finiteOrFault(ap.rollDeg2)));
}

}  // namespace gearpair
