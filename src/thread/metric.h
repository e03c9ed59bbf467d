// Basic dimensions of ISO metric threads, nominal diameters 3 to 68 mm: the
// coarse thread table (coarse pitch, fine pitch series, tap drill) and the fine
// pitch table (the pitch offered for a fine thread and its tap drill rule).
#pragma once

#include <QString>
#include <span>

namespace thread {

// Pitch diameter D2 = D - 0.6495 P and minor diameter D1 = D - 1.0825 P, with the
// profile factors written to four decimals as the tables are computed.
double pitchDiameter(double d, double pitch);
double minorDiameter(double d, double pitch);

// Nominal diameter of the diameter list's text: the leading number of its first
// three characters ("3.5(第二系列)" gives 3.5, "14 (第二系列)" 14, "12.5" 12,
// "1234" 123); a text that begins with no number gives 0.
double nominalDiameter(const QString& listText);

// The 28 nominal diameters of the list, in list order, with their list texts.
struct ListItem {
    double d;
    const char* text;  // UTF-8
};
std::span<const ListItem> diameterList();

struct CoarseRow {
    double d;
    const char* pitchText;   // as shown: "0.5", "(0.6)"
    double pitch;            // the coarse pitch P, inside the brackets where it has them
    const char* fineSeries;  // fine pitches as shown, some in brackets
    double tapDrill;         // tap drill diameter, mm
};
std::span<const CoarseRow> coarseTable();
// The row whose diameter equals d exactly; null when there is none.
const CoarseRow* coarseRow(double d);

// Tap drill of a fine thread: up to D 10 it depends on the diameter alone, from
// D 12 on it is D - P.
enum class FineDrill { Fixed, DiameterLess, DiameterLessPitch };

struct FineRow {
    double d;
    double offeredPitch;       // offered as a number when offeredSeries is null
    const char* offeredSeries; // offered as this series of pitches (no number)
    FineDrill drill;
    double drillValue;         // Fixed: the drill; DiameterLess: what D loses
};
std::span<const FineRow> fineTable();
const FineRow* fineRow(double d);

// The default that the fine pitch prompt offers for a row.
QString offeredPitchText(const FineRow& row);
// Tap drill of a fine thread of pitch p on a row.
double fineTapDrill(const FineRow& row, double pitch);

}  // namespace thread
