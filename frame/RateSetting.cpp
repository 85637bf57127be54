#include "RateSetting.h"

#include "FieldVisitor.h"

void RateSetting::DescribeFields(FieldVisitor& fields) {
    fields.Text("rate", m_rate);
    fields.Integer("burst", m_burst);
    fields.Flag("wireOverhead", m_wireOverhead);
}

std::optional<std::string> RateSetting::Check() const {
    if (IsPaced() && !GetRate())
        return std::string("rate: expected ") + kRateForms + ", not '" + m_rate + "'";
    if (m_burst < 1)
        return "burst: expected 1 or more frames";
    return std::nullopt;
}
