#pragma once

#include <string>

#include "MessageBoxSink.h"
#include "PropertyPage.h"

// Shows the page before each message, so that a fault in its values is
// reported beside them, whichever tab was current.
class PageMessageSink final : public MessageSink {
public:
    explicit PageMessageSink(const PropertyPage& page) : m_page(page) {}

    void ShowMessage(const std::string& text) override {
        m_page.ShowPage();
        m_boxes.ShowMessage(text);
    }

private:
    const PropertyPage& m_page;
    MessageBoxSink m_boxes;
};
