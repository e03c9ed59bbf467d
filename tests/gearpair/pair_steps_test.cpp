// The shared calculate steps on a bare set of boxes, as any window maps them.
#include "gearpair/forms/pair_steps.h"

#include "form_test.h"
#include "pair_prompts.h"
#include "platform/calculation.h"

#include <memory>
#include <vector>

using namespace gearpair;
using namespace testing_support;

namespace {

// The fixture creates one QLineEdit for every pointer field of PairBoxes and seeds each with
// "old". Any box a step writes is then told apart from one it leaves alone.
class PairSteps : public FormTest {
protected:
    PairSteps() {
        QLineEdit** fields[] = {&b.d1,   &b.d2,   &b.db1,  &b.db2, &b.betaB, &b.x1,   &b.x2,    &b.ha1,
                                &b.ha2,  &b.hf1,  &b.hf2,  &b.h,   &b.da1,   &b.da2,  &b.df1,   &b.df2,
                                &b.epsAlpha, &b.epsBeta, &b.epsGamma, &b.eta1, &b.eta2, &b.k1, &b.k2,
                                &b.wk1,  &b.wk2,  &b.sn1,  &b.sn2, &b.dp,    &b.m1,   &b.m2,    &b.dNf1,
                                &b.dNf2, &b.roll1, &b.roll2};
        for (QLineEdit** f : fields) {
            // PairBoxes holds only raw pointers, so `owned` keeps the boxes alive for the whole
            // fixture.
            owned.push_back(std::make_unique<QLineEdit>(QStringLiteral("old")));
            *f = owned.back().get();
        }
    }
    // Reads a 20/40 pair and runs geometry, measurement and active profile in that order inside
    // one runCalculation. Each later step takes the ExternalPair the geometry step returned, so a
    // stop in one step leaves the boxes of the steps after it untouched.
    void run(double betaDeg, double a) {
        const PairData p = readPairData({"20", "40", "2", "20", QString::number(betaDeg), "1", "0.25",
                                         QString::number(a), "20"});
        platform::runCalculation([&] {
            const ExternalPair pair = runExternalGeometry(p, b);
            runExternalMeasurement(p, pair, b, false);
            runActiveProfile(externalActiveProfileData(p, pair), b);
        });
    }
    std::vector<std::unique_ptr<QLineEdit>> owned;
    PairBoxes b;
};

// The queued answers are taken in order: "0" for gear 1's profile shift, then "3.464" for the pin
// diameter.
TEST_F(PairSteps, HelicalPairFillsEveryBoxOfItsMap) {
    dialogs.answer("0");
    dialogs.answer("3.464");
    run(15, 63);
    const std::pair<QLineEdit*, const char*> expected[] = {
        {b.d1, "41.411"}, {b.d2, "82.822"}, {b.db1, "38.751"}, {b.db2, "77.503"}, {b.betaB, "14.076"},
        {b.x1, "0"}, {b.x2, "0.4629"}, {b.ha1, "1.958"}, {b.ha2, "2.883"}, {b.hf1, "2.5"}, {b.hf2, "1.574"},
        {b.h, "4.458"}, {b.da1, "45.326"}, {b.da2, "88.589"}, {b.df1, "36.411"}, {b.df2, "79.674"},
        {b.epsAlpha, "1.465"}, {b.epsBeta, "0.824"}, {b.epsGamma, "2.289"}, {b.eta1, "2.778"},
        {b.eta2, "0.875"}, {b.k1, "3"}, {b.k2, "6"}, {b.wk1, "15.379"}, {b.wk2, "34.344"},
        {b.sn1, "3.142"}, {b.sn2, "3.816"}, {b.dp, "3.464"}, {b.m1, "46.23"}, {b.m2, "89.29"},
        {b.dNf1, " 39.165"}, {b.dNf2, " 81.459"}, {b.roll1, " 8.398"}, {b.roll2, " 18.54"}};
    // The dNf and roll boxes are written with a leading space, unlike the others.
    for (const auto& [box, text] : expected) EXPECT_EQ(box->text(), QString::fromUtf8(text));
    // The shift prompt proposes the whole sum 0.4629 for gear 1, and the pin prompt proposes
    // 3.464.
    EXPECT_EQ(dialogs.transcript, (std::vector<Box>{shiftPrompt("0.4629"), pinPrompt("3.464")}));
}

// Only the shift answer is queued, because the run stops before any pin prompt.
TEST_F(PairSteps, ContactRatioStopKeepsLaterBoxes) {
    dialogs.answer("0");
    // z1 20 and z2 40 at a centre distance far above the reference one leave little overlap.
    run(0, 66);
    // Boxes up to the root diameters are written, but the contact ratios, the span number and the
    // active-profile box keep "old". This shows the stop comes at the contact-ratio check, before
    // measurement and active profile.
    EXPECT_NE(b.df2->text(), "old");
    for (QLineEdit* box : {b.epsAlpha, b.epsBeta, b.epsGamma, b.eta1, b.eta2, b.k1, b.dNf1})
        EXPECT_EQ(box->text(), "old");
    EXPECT_EQ(dialogs.messages(),
              (std::vector<Box>{message(QStringLiteral("计算检验重合度ea<=1.1,故此设计输入参数不合理"),
                                        QStringLiteral("警告"), platform::Icon::Critical)}));
}

}  // namespace
