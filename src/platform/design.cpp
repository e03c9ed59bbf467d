/*
 * Fills design tables of ControlSpec entries. rowLabel and rowBox turn a RowLayout and a top into
 * a label and a text box. The add functions append them in pairs, label before box, stepping down
 * by pitch. An optional tab counter is threaded through the column builders, so boxes across both
 * columns get consecutive tab indexes.
 */
#include "platform/design.h"

#include <string_view>

namespace platform {

namespace {
// Without a counter each box gets -1, meaning no tab index. With one, it hands out the current
// index and advances it.
int nextTab(int* tab) { return tab ? (*tab)++ : -1; }
}  // namespace

FormSpec fixedWindow(const QString& caption, int clientWidth, int clientHeight) {
    FormSpec s;
    s.caption = caption;
    s.clientWidth = clientWidth;
    s.clientHeight = clientHeight;
    s.border = Border::FixedSingle;
    s.maxButton = false;
    return s;
}

ControlSpec labelSpec(const char* name, const char* caption, int left, int top, int width, int height,
                      const char* frame, Align align) {
    return {.kind = ControlKind::Label, .name = name, .caption = QString::fromUtf8(caption), .left = left,
            .top = top, .width = width, .height = height, .container = frame, .align = align};
}

ControlSpec textBoxSpec(const char* name, int left, int top, int width, int height, const char* frame, int tab) {
    return {.kind = ControlKind::TextBox, .name = name, .left = left, .top = top, .width = width, .height = height,
            .container = frame, .tabIndex = tab};
}

ControlSpec rowLabel(const RowLayout& layout, const char* name, const char* caption, int top) {
    // For a box 300 high with labelDrop 60 and no labelHeight, the label is 240 high and ends
    // level with the box's bottom.
    const int height = layout.labelHeight ? layout.labelHeight : layout.boxHeight - layout.labelDrop;
    ControlSpec label = labelSpec(name, caption, layout.labelLeft, top + layout.labelDrop, layout.labelWidth,
                                  height, layout.frame);
    label.font = layout.labelFont;
    return label;
}

ControlSpec rowBox(const RowLayout& layout, const char* name, int top, int tab) {
    return textBoxSpec(name, layout.boxLeft, top, layout.boxWidth, layout.boxHeight, layout.frame, tab);
}

void addRow(std::vector<ControlSpec>& controls, const RowLayout& layout, const LabelledBox& row, int top, int tab) {
    controls.push_back(rowLabel(layout, row.label, row.caption, top));
    controls.push_back(rowBox(layout, row.box, top, tab));
}

void addColumn(std::vector<ControlSpec>& controls, std::span<const LabelledBox> rows, const RowLayout& layout,
               int top, int pitch, int* tab) {
    for (const LabelledBox& row : rows) {
        addRow(controls, layout, row, top, nextTab(tab));
        top += pitch;
    }
}

void addTwoColumns(std::vector<ControlSpec>& controls, std::span<const LabelledBox> rows, std::size_t leftCount,
                   const RowLayout& left, const RowLayout& right, int top, int pitch, int* tab) {
    addColumn(controls, rows.first(leftCount), left, top, pitch, tab);
    // The right column starts from the same top and continues the tab counter where the left
    // column left it.
    addColumn(controls, rows.subspan(leftCount), right, top, pitch, tab);
}

void addTwoBoxRows(std::vector<ControlSpec>& controls, std::span<const TwoBoxRow> rows, const RowLayout& layout,
                   int box2Left, int top, int pitch, int* tab) {
    for (const TwoBoxRow& row : rows) {
        controls.push_back(rowLabel(layout, row.label, row.caption, top));
        ControlSpec box1 = rowBox(layout, row.box1, top, nextTab(tab));
        // A row without box2 widens box1 to end where box2 would. With boxLeft 1000, boxWidth 800
        // and box2Left 2000, box1 is 1800 wide, reaching 2800.
        if (!row.box2) box1.width = box2Left + layout.boxWidth - layout.boxLeft;
        controls.push_back(box1);
        if (row.box2) {
            ControlSpec box2 = rowBox(layout, row.box2, top, nextTab(tab));
            box2.left = box2Left;
            controls.push_back(box2);
        }
        top += pitch;
    }
}

ControlSpec& controlNamed(std::vector<ControlSpec>& controls, const char* name) {
    for (ControlSpec& c : controls)
        if (std::string_view(c.name) == name) return c;
    // A missing name stops debug builds through Q_ASSERT_X; otherwise the table's first control is
    // returned instead.
    Q_ASSERT_X(false, "controlNamed", name);
    return controls.front();
}

}  // namespace platform
