#include "gearpair/forms/vykcljsgb.h"

const platform::FormSpec& vykcljsgb::spec() const {
    static const platform::FormSpec design = placeholderSpec(QStringLiteral("齿轮副计算（GB/10095.1-2001 idt ISO 1328:1997）"));
    return design;
}
