// Builders for the design tables of the calculation windows. Most of their
// controls are rows of a right-aligned caption beside a text box, laid out in
// columns; these functions give the row's two controls from one layout.
#pragma once

#include "platform/form.h"

#include <optional>
#include <span>
#include <vector>

namespace platform {

// Where the label and the box of a row stand, in twips of their container.
// The label starts labelDrop below the box's top and ends at the box's bottom
// (or is labelHeight high), so that its caption sits level with the box text.
struct RowLayout {
    int labelLeft = 0, labelWidth = 0;
    int boxLeft = 0, boxWidth = 0;
    int boxHeight = 0;
    int labelDrop = 0;
    const char* frame = nullptr;         // the container; none: the window
    std::optional<FontSpec> labelFont;   // none: the window's font
    int labelHeight = 0;                 // 0: down to the box's bottom
};

// One row: the label's name and caption (UTF-8), the box's name.
struct LabelledBox {
    const char* label;
    const char* caption;
    const char* box;
};

// A row with a box for each of two columns; without box2 the one box spans both.
struct TwoBoxRow {
    const char* label;
    const char* caption;
    const char* box1;
    const char* box2;
};

// A window of fixed size without a maximize button, as the calculation windows are.
FormSpec fixedWindow(const QString& caption, int clientWidth, int clientHeight);

ControlSpec labelSpec(const char* name, const char* caption, int left, int top, int width, int height,
                      const char* frame = nullptr, Align align = Align::Right);
ControlSpec textBoxSpec(const char* name, int left, int top, int width, int height, const char* frame = nullptr,
                        int tab = -1);

// The label and the box of a row whose box's top is `top`.
ControlSpec rowLabel(const RowLayout& layout, const char* name, const char* caption, int top);
ControlSpec rowBox(const RowLayout& layout, const char* name, int top, int tab = -1);

// Appends the label and the box of one row whose box's top is `top`.
void addRow(std::vector<ControlSpec>& controls, const RowLayout& layout, const LabelledBox& row, int top,
            int tab = -1);
// Appends rows down a column, label then box, the first box's top at `top` and
// one row every `pitch`. With `tab`, the boxes take tab indexes counting up
// from *tab, which is left at the next free index.
void addColumn(std::vector<ControlSpec>& controls, std::span<const LabelledBox> rows, const RowLayout& layout,
               int top, int pitch, int* tab = nullptr);
// Rows in two columns side by side from `top`: the first leftCount rows down
// the left column, the others down the right one; tab indexes as addColumn.
void addTwoColumns(std::vector<ControlSpec>& controls, std::span<const LabelledBox> rows, std::size_t leftCount,
                   const RowLayout& left, const RowLayout& right, int top, int pitch, int* tab = nullptr);
// The same for rows of two boxes: box2 stands at box2Left with the layout's box width.
void addTwoBoxRows(std::vector<ControlSpec>& controls, std::span<const TwoBoxRow> rows, const RowLayout& layout,
                   int box2Left, int top, int pitch, int* tab = nullptr);

// The control of the table with this name (it must be there).
ControlSpec& controlNamed(std::vector<ControlSpec>& controls, const char* name);

}  // namespace platform
