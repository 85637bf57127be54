#pragma once

#include "EditorPage.h"
#include "Variations.h"

class FrameDefinition;

// The "変化" tab (dialog 149): the fields that vary per frame, each picked
// from the fields of the layers chosen in the form (or bytes at an offset),
// and the seed of the random ones. Rows that do not resolve keep the sheet
// open, the first one named.
class CVariationPage : public RecordPage<Variations> {
public:
    // definition holds variations; its headers, as the other pages leave
    // them, and the layers chosen in the form place the fields.
    CVariationPage(FrameDefinition& definition, int networkLayer, int transportLayer);

    bool OnApply() override;

protected:
    void OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    // The definition with the layers chosen in the form.
    FrameDefinition ChosenDefinition() const;
    void OnNewSeed() const;

    const FrameDefinition& m_definition;
    int m_networkLayer;
    int m_transportLayer;
};
