// The calendar window: a month calendar that opens on its stored date, and a
// photograph below it. Nothing reads the date the user picks.
#pragma once

#include "platform/form.h"

#include <QCalendarWidget>
#include <QDate>
#include <QLabel>

class Form1 : public platform::Form {
    Q_OBJECT
public:
    const platform::FormSpec& spec() const override;

    // The calendar's stored state: the date it opens on and the dates it offers.
    static QDate storedDate() { return QDate(2002, 7, 19); }
    static QDate earliestDate() { return QDate(1753, 1, 1); }
    static QDate latestDate() { return QDate(9999, 12, 31); }

    QPointer<QCalendarWidget> MonthView1;
    QPointer<QLabel> OLE1;

protected:
    void bindControls() override;
};
