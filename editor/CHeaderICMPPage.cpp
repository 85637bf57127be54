#include "CHeaderICMPPage.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QStackedWidget>

#include <algorithm>
#include <initializer_list>

#include "IcmpMessageLayout.h"
#include "IcmpMessageNames.h"
#include "NumberText.h"
#include "PageMessageSink.h"
#include "resource.h"
#include "ui_PageICMP.h"

namespace {

// The controls each part of a message's body is edited with.
struct PartControls {
    IcmpPart part;
    std::initializer_list<int> ids;
};

const PartControls kPartControls[] = {
    {IcmpPart::Mtu, {IDC_ICMP_MTU}},
    {IcmpPart::Pointer, {IDC_ICMP_POINTER}},
    {IcmpPart::MldAddress, {IDC_ICMP_MULTICAST, IDC_ICMP_MAX_RESPONSE_DELAY}},
    {IcmpPart::RouterAdvertFields,
     {IDC_ICMP_CUR_HOP_LIMIT, IDC_ICMP_FLAG_MANAGED, IDC_ICMP_FLAG_OTHER_CONFIG,
      IDC_ICMP_ROUTER_FLAGS, IDC_ICMP_ROUTER_LIFETIME, IDC_ICMP_REACHABLE_TIME,
      IDC_ICMP_RETRANS_TIMER}},
    {IcmpPart::AdvertFlags,
     {IDC_ICMP_FLAG_ROUTER, IDC_ICMP_FLAG_SOLICITED, IDC_ICMP_FLAG_OVERRIDE}},
    {IcmpPart::Target, {IDC_ICMP_TARGET}},
    {IcmpPart::Destination, {IDC_ICMP_DESTINATION}},
    {IcmpPart::Options, {IDC_ICMP_OPTIONS}},
    {IcmpPart::MldRecords, {IDC_ICMP_MLD_RECORDS}},
};

QString Entry(int number, const char* name) {
    const QString text = QString::number(number);
    return name ? text + ' ' + QCoreApplication::translate("IcmpMessages", name) : text;
}

const IcmpMessageName* FindMessage(bool icmpv6, int type) {
    const auto messages = IcmpMessageNames(icmpv6);
    const auto found = std::find_if(messages.begin(), messages.end(),
                                    [type](const IcmpMessageName& m) { return m.type == type; });
    return found == messages.end() ? nullptr : &*found;
}

}  // namespace

CHeaderICMPPage::CHeaderICMPPage(CHeaderICMP& record, bool icmpv6)
    : RecordPage(record, "ICMP", "index.html#icmp", SetupForm<Ui::PageICMP>,
                 {
                     {IDC_ICMP_AUTO_CHECKSUM, IDC_ICMP_CHECKSUM, &record.m_autoChecksum},
                 }),
      m_icmpv6(icmpv6) {}

void CHeaderICMPPage::OnInitDialog() {
    auto& messages = *GetControl<QComboBox>(IDC_ICMP_MESSAGE);
    for (const IcmpMessageName& message : IcmpMessageNames(m_icmpv6))
        messages.addItem(Entry(message.type, message.name), message.type);
    RecordPage::OnInitDialog();
    ShowTypedMessage();

    QObject::connect(&messages, &QComboBox::activated, &messages,
                     [this](int index) { OnMessageChosen(index); });
    auto& codes = *GetControl<QComboBox>(IDC_ICMP_CODE_NAME);
    QObject::connect(&codes, &QComboBox::activated, &codes,
                     [this](int index) { OnCodeChosen(index); });
    for (int id : {IDC_ICMP_TYPE, IDC_ICMP_CODE}) {
        auto& edit = *GetControl<QLineEdit>(id);
        QObject::connect(&edit, &QLineEdit::textEdited, &edit, [this] { ShowTypedMessage(); });
    }
    OnClick(IDC_ICMP_BODY_FIELDS, [this] { EnableBody(); });
}

void CHeaderICMPPage::DoDataExchange(DataExchange& dx) {
    CHeaderICMP& r = m_record;
    dx.Text(IDC_ICMP_TYPE, r.m_type);
    dx.Text(IDC_ICMP_CODE, r.m_code);
    dx.Text(IDC_ICMP_CHECKSUM, r.m_checksum);
    dx.Check(IDC_ICMP_AUTO_CHECKSUM, r.m_autoChecksum);
    dx.Check(IDC_ICMP_BODY_FIELDS, r.m_bodyFields);
    dx.Text(IDC_ICMP_MTU, r.m_mtu);
    dx.Text(IDC_ICMP_POINTER, r.m_pointer);
    dx.Text(IDC_ICMP_TARGET, r.m_targetAddress);
    dx.Text(IDC_ICMP_DESTINATION, r.m_destinationAddress);
    dx.Text(IDC_ICMP_MULTICAST, r.m_multicastAddress);
    dx.Text(IDC_ICMP_MAX_RESPONSE_DELAY, r.m_maxResponseDelay);
    dx.Text(IDC_ICMP_CUR_HOP_LIMIT, r.m_curHopLimit);
    dx.Text(IDC_ICMP_ROUTER_LIFETIME, r.m_routerLifetime);
    dx.Text(IDC_ICMP_REACHABLE_TIME, r.m_reachableTime);
    dx.Text(IDC_ICMP_RETRANS_TIMER, r.m_retransTimer);
    dx.Text(IDC_ICMP_ROUTER_FLAGS, r.m_routerFlags);
    dx.Check(IDC_ICMP_FLAG_ROUTER, r.m_flagRouter);
    dx.Check(IDC_ICMP_FLAG_SOLICITED, r.m_flagSolicited);
    dx.Check(IDC_ICMP_FLAG_OVERRIDE, r.m_flagOverride);
    dx.Check(IDC_ICMP_FLAG_MANAGED, r.m_flagManaged);
    dx.Check(IDC_ICMP_FLAG_OTHER_CONFIG, r.m_flagOtherConfig);
    dx.Rows(IDC_ICMP_OPTIONS, r.m_options);
    dx.Rows(IDC_ICMP_MLD_RECORDS, r.m_mldRecords);
}

bool CHeaderICMPPage::OnApply() {
    PageMessageSink sink(*this);
    return m_record.CheckBody(sink);
}

// A message chosen writes its type and first code; one with a body is
// built from its fields from then on.
void CHeaderICMPPage::OnMessageChosen(int index) {
    const int type = GetControl<QComboBox>(IDC_ICMP_MESSAGE)->itemData(index).toInt();
    GetControl<QLineEdit>(IDC_ICMP_TYPE)->setText(QString::number(type));
    GetControl<QLineEdit>(IDC_ICMP_CODE)->setText("0");
    GetControl<QAbstractButton>(IDC_ICMP_BODY_FIELDS)->setChecked(TypedLayout() != nullptr);
    ShowTypedMessage();
}

void CHeaderICMPPage::OnCodeChosen(int index) {
    const int code = GetControl<QComboBox>(IDC_ICMP_CODE_NAME)->itemData(index).toInt();
    GetControl<QLineEdit>(IDC_ICMP_CODE)->setText(QString::number(code));
}

void CHeaderICMPPage::ShowTypedMessage() {
    const int type = TypedNumber(IDC_ICMP_TYPE);
    auto& messages = *GetControl<QComboBox>(IDC_ICMP_MESSAGE);
    messages.setCurrentIndex(messages.findData(type));
    FillCodes(type);
    auto& codes = *GetControl<QComboBox>(IDC_ICMP_CODE_NAME);
    codes.setCurrentIndex(codes.findData(TypedNumber(IDC_ICMP_CODE)));
    EnableBody();
}

void CHeaderICMPPage::FillCodes(int type) {
    auto& codes = *GetControl<QComboBox>(IDC_ICMP_CODE_NAME);
    codes.clear();
    const IcmpMessageName* message = FindMessage(m_icmpv6, type);
    if (message == nullptr)
        return;
    if (message->codes.empty())
        codes.addItem(Entry(0, nullptr), 0);
    for (const IcmpCodeName& code : message->codes)
        codes.addItem(Entry(code.code, code.name), code.code);
}

void CHeaderICMPPage::EnableBody() {
    const IcmpMessageLayout* layout = TypedLayout();
    // A box a file left ticked can always be cleared.
    Enable({IDC_ICMP_BODY_FIELDS},
           layout != nullptr || GetControl<QAbstractButton>(IDC_ICMP_BODY_FIELDS)->isChecked());
    const bool built =
        layout != nullptr && GetControl<QAbstractButton>(IDC_ICMP_BODY_FIELDS)->isChecked();
    for (const PartControls& controls : kPartControls)
        Enable(std::span(controls.ids.begin(), controls.ids.size()),
               built && layout->Has(controls.part));
    const bool records = layout != nullptr && layout->Has(IcmpPart::MldRecords);
    GetControl<QStackedWidget>(IDC_ICMP_ROWS)->setCurrentIndex(records ? 1 : 0);
}

int CHeaderICMPPage::TypedNumber(int id) const {
    return static_cast<int>(ParseNumber(GetControl<QLineEdit>(id)->text().toStdString(), 0) & 0xff);
}

// Only ICMPv6 messages have a body of fields.
const IcmpMessageLayout* CHeaderICMPPage::TypedLayout() const {
    return m_icmpv6 ? FindIcmpv6Layout(static_cast<uint32_t>(TypedNumber(IDC_ICMP_TYPE))) : nullptr;
}
