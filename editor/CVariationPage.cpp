#include "CVariationPage.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <random>

#include "FrameDefinition.h"
#include "FrameVariations.h"
#include "PageMessageSink.h"
#include "RowsEdit.h"
#include "resource.h"
#include "ui_PageVariation.h"

namespace {

// The columns that are picked, in the order the row describes its fields.
constexpr int kLayerColumn = 0;
constexpr int kFieldColumn = 1;
constexpr int kModeColumn = 5;

}  // namespace

CVariationPage::CVariationPage(FrameDefinition& definition, int networkLayer, int transportLayer)
    : RecordPage(definition.m_variations, QCoreApplication::translate("CVariationPage", "変化"),
                 "index.html#variation", SetupForm<Ui::PageVariation>),
      m_definition(definition),
      m_networkLayer(networkLayer),
      m_transportLayer(transportLayer) {}

FrameDefinition CVariationPage::ChosenDefinition() const {
    FrameDefinition chosen = m_definition;
    chosen.m_networkLayer = m_networkLayer;
    chosen.m_transportLayer = m_transportLayer;
    return chosen;
}

void CVariationPage::OnInitDialog() {
    auto& rows = *GetControl<RowsEdit>(IDC_VARY_ROWS);
    // The layers and fields are those of the records as the other pages
    // leave them, read again at each pick.
    rows.SetColumnChoices(kLayerColumn, [this](const std::vector<std::string>&) {
        std::vector<RowsEdit::Choice> choices;
        for (const PlacedLayerFields& placed : ChosenVariableFields(ChosenDefinition()))
            choices.push_back({placed.layer.key, QString::fromStdString(placed.name)});
        choices.push_back({VariationRow::kOffsetLayer,
                           QCoreApplication::translate("CVariationPage", "オフセット")});
        return choices;
    });
    rows.SetColumnChoices(kFieldColumn, [this](const std::vector<std::string>& row) {
        std::vector<RowsEdit::Choice> choices;
        for (const PlacedLayerFields& placed : ChosenVariableFields(ChosenDefinition()))
            if (row[kLayerColumn] == placed.layer.key)
                for (const VariableField& field : placed.layer.fields)
                    choices.push_back({field.name, QString::fromStdString(field.Caption())});
        return choices;
    });
    rows.SetColumnChoices(kModeColumn, [](const std::vector<std::string>&) {
        return std::vector<RowsEdit::Choice>{
            {"increment", QCoreApplication::translate("CVariationPage", "増加")},
            {"decrement", QCoreApplication::translate("CVariationPage", "減少")},
            {"random", QCoreApplication::translate("CVariationPage", "ランダム")}};
    });
    RecordPage::OnInitDialog();
    OnClick(IDC_VARY_NEW_SEED, [this] { OnNewSeed(); });
}

void CVariationPage::OnNewSeed() const {
    std::random_device source;
    const uint64_t seed = uint64_t{source()} << 32 | source();
    GetControl<QLineEdit>(IDC_VARY_SEED)->setText(QString::number(seed));
}

bool CVariationPage::OnApply() {
    try {
        ResolveVariations(m_definition, m_networkLayer, m_transportLayer);
        return true;
    } catch (const VariationError& e) {
        PageMessageSink sink(*this);
        sink.ShowMessage(e.what());
        return false;
    }
}

void CVariationPage::DoDataExchange(DataExchange& dx) {
    dx.Rows(IDC_VARY_ROWS, m_record.rows);
    dx.Text(IDC_VARY_SEED, m_record.seed);
}
