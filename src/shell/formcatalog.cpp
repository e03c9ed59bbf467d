/*
 * Lists every window class as a name paired with a function that returns its default instance
 * through platform::instance<T>(). The table is built once on the first call and is then shared.
 * Building it creates no window, because only calling an entry's instance function does that. Each
 * name is a string literal written to match its class, and nothing checks the two against each
 * other. A new window class needs both its header included above and its own entry below.
 * vykGB10095 and frmDocument appear here but are opened by neither the main menu nor the
 * calculation centre.
 */
#include "shell/formcatalog.h"

#include "accuracy/forms/vykISO.h"
#include "accuracy/forms/vykclcx1.h"
#include "fits/forms/vykckjbbc.h"
#include "fits/forms/vykjxbc.h"
#include "gearpair/forms/vykcljs.h"
#include "gearpair/forms/vykGB10095.h"
#include "gearpair/forms/vykcljsgb.h"
#include "geometry/forms/Formkxz.h"
#include "geometry/forms/Formxzk.h"
#include "geometry/forms/Formzxk.h"
#include "geometry/forms/vykclch.h"
#include "geometry/forms/vykhczcljs.h"
#include "geometry/forms/vykjs.h"
#include "kernel/forms/vykinva.h"
#include "kernel/forms/vykjdchd.h"
#include "shell/forms/Form1.h"
#include "shell/forms/frmDocument.h"
#include "shell/forms/frmSplash.h"
#include "shell/forms/frmmain.h"
#include "shell/forms/vykpicture1.h"
#include "spline/forms/vykzkxhjjs.h"
#include "thread/forms/vyklwjbcc.h"
#include "shell/Formzljszx.h"
#include "shell/Formzlgc.h"

namespace shell {

// A function-local static vector of 24 entries, initialised on the first call and returned by
// const reference. The lambdas capture nothing, so the table holds no state of its own.
const std::vector<FormEntry>& allForms() {
    static const std::vector<FormEntry> forms = {
        {"Formzlgc", [] () -> platform::Form& { return platform::instance<Formzlgc>(); }},
        {"Formzljszx", [] () -> platform::Form& { return platform::instance<Formzljszx>(); }},
        {"vykISO", [] () -> platform::Form& { return platform::instance<vykISO>(); }},
        {"vykclcx1", [] () -> platform::Form& { return platform::instance<vykclcx1>(); }},
        {"vykckjbbc", [] () -> platform::Form& { return platform::instance<vykckjbbc>(); }},
        {"vykjxbc", [] () -> platform::Form& { return platform::instance<vykjxbc>(); }},
        {"vykcljs", [] () -> platform::Form& { return platform::instance<vykcljs>(); }},
        {"vykcljsgb", [] () -> platform::Form& { return platform::instance<vykcljsgb>(); }},
        {"vykGB10095", [] () -> platform::Form& { return platform::instance<vykGB10095>(); }},
        {"Formkxz", [] () -> platform::Form& { return platform::instance<Formkxz>(); }},
        {"Formxzk", [] () -> platform::Form& { return platform::instance<Formxzk>(); }},
        {"Formzxk", [] () -> platform::Form& { return platform::instance<Formzxk>(); }},
        {"vykclch", [] () -> platform::Form& { return platform::instance<vykclch>(); }},
        {"vykhczcljs", [] () -> platform::Form& { return platform::instance<vykhczcljs>(); }},
        {"vykjs", [] () -> platform::Form& { return platform::instance<vykjs>(); }},
        {"vykinva", [] () -> platform::Form& { return platform::instance<vykinva>(); }},
        {"vykjdchd", [] () -> platform::Form& { return platform::instance<vykjdchd>(); }},
        {"Form1", [] () -> platform::Form& { return platform::instance<Form1>(); }},
        {"frmDocument", [] () -> platform::Form& { return platform::instance<frmDocument>(); }},
        {"frmSplash", [] () -> platform::Form& { return platform::instance<frmSplash>(); }},
        {"frmmain", [] () -> platform::Form& { return platform::instance<frmmain>(); }},
        {"vykpicture1", [] () -> platform::Form& { return platform::instance<vykpicture1>(); }},
        {"vykzkxhjjs", [] () -> platform::Form& { return platform::instance<vykzkxhjjs>(); }},
        {"vyklwjbcc", [] () -> platform::Form& { return platform::instance<vyklwjbcc>(); }},
    };
    // The same vector is returned on every call, in the order written above.
    return forms;
}

}  // namespace shell
