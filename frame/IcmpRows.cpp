#include "IcmpRows.h"

#include "FieldVisitor.h"

void NdOption::DescribeFields(FieldVisitor& fields) {
    fields.Text("type", type);
    fields.Text("length", length);
    fields.Text("linkAddress", linkAddress);
    fields.Text("prefixLength", prefixLength);
    fields.Flag("onLink", onLink);
    fields.Flag("autonomous", autonomous);
    fields.Text("validLifetime", validLifetime);
    fields.Text("preferredLifetime", preferredLifetime);
    fields.Text("prefix", prefix);
    fields.Text("mtu", mtu);
    fields.Text("data", data);
}

void MldRecord::DescribeFields(FieldVisitor& fields) {
    fields.Text("type", type);
    fields.Text("multicastAddress", multicastAddress);
    fields.Text("sources", sources);
    fields.Text("auxData", auxData);
}
