#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "CHeaders.h"

// A field of one of the records, reached from the headers, so that one table
// can name fields of all nine records.
template <class Value>
using Field = std::function<Value&(CHeaders&)>;

template <class Record, class Value>
Field<Value> Member(Record CHeaders::*record, Value Record::*member) {
    return [=](CHeaders& headers) -> Value& { return headers.*record.*member; };
}

template <class Record, size_t N>
Field<std::string> Octet(Record CHeaders::*record, OctetTexts<N> Record::*texts, size_t i) {
    return [=](CHeaders& headers) -> std::string& { return (headers.*record.*texts)[i]; };
}
