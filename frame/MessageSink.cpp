#include "MessageSink.h"

#include <cstdio>

namespace {

class StandardErrorMessageSink final : public MessageSink {
public:
    void ShowMessage(const std::string& text) override {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
};

}  // namespace

MessageSink& StandardErrorSink() {
    static StandardErrorMessageSink sink;
    return sink;
}
