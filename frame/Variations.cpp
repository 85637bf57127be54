#include "Variations.h"

#include <iterator>

#include "FieldVisitor.h"
#include "RowList.h"

namespace {

// The modes in the text form, in the order of their values.
constexpr const char* kModeWords[] = {"increment", "decrement", "random"};
static_assert(std::size(kModeWords) == RandomMode + 1);

}  // namespace

void VariationRow::DescribeFields(FieldVisitor& fields) {
    fields.Text("layer", layer);
    fields.Text("field", field);
    fields.Text("bits", bits);
    fields.Text("offset", offset);
    fields.Text("width", width);
    fields.Choice("mode", mode, kModeWords);
    fields.Text("first", first);
    fields.Text("step", step);
    fields.Text("count", count);
    fields.Text("last", last);
    fields.Text("low", low);
    fields.Text("high", high);
}

void Variations::DescribeFields(FieldVisitor& fields) {
    fields.Text("variationSeed", seed);
    RowsOf<VariationRow> list(rows);
    fields.Rows("variations", list);
}
