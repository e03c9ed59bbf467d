#include "shell/forms/Form1.h"

#include <QLocale>

using namespace platform;

const FormSpec& Form1::spec() const {
    static const FormSpec design = [] {
        FormSpec s;
        s.caption = QStringLiteral("ruveroza");
        s.icon = QStringLiteral(":/pictures/icon_calendar.png");
        s.clientWidth = 4230;
        s.clientHeight = 5070;
        s.border = Border::FixedToolWindow;
        s.minButton = false;
        s.maxButton = false;
        s.showInTaskbar = false;
        s.controls = {
            {.kind = ControlKind::Calendar, .name = "MonthView1", .left = 120, .top = 0, .width = 4065,
             .height = 2220},
            // The photograph, shown as a plain picture filling its box.
            {.kind = ControlKind::Image, .name = "OLE1", .left = 240, .top = 2280, .width = 3855,
             .height = 2775, .picture = QStringLiteral(":/pictures/photo.png"), .stretch = true},
        };
        return s;
    }();
    return design;
}

void Form1::bindControls() {
    BIND_CONTROLS(MonthView1, OLE1);
    // The calendar's design state: it always opens on the stored date, never on today.
    // Month and day names in Chinese, like every other text of the program.
    MonthView1->setLocale(QLocale(QLocale::Chinese, QLocale::China));
    MonthView1->setDateRange(earliestDate(), latestDate());
    MonthView1->setSelectedDate(storedDate());
    MonthView1->setCurrentPage(storedDate().year(), storedDate().month());
}
