// Sending started with the window's own buttons, inside a private network
// namespace the test makes (it needs root and skips without it).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <functional>

#include "AppTestSupport.h"
#include "CapturedFrames.h"
#include "FileDialog.h"
#include "FrameCapture.h"
#include "MessageBoxAnswerer.h"
#include "NetworkNamespace.h"
#include "SendTestSupport.h"
#include "resource.h"

namespace {

class DiscardingSink : public MessageSink {
public:
    void ShowMessage(const std::string&) override {}
};

InterfaceDiscovery ListInterfaces() {
    DiscardingSink sink;
    return DiscoverInterfaces(sink);
}

// Picks the entry naming device in an interface list, as a user would.
void ChooseInterface(MainWindowFixture& window, const char* device, int listId = IDC_INTERFACE) {
    QComboBox& list = window.Control<QComboBox>(listId);
    for (size_t i = 0; i < window.View().m_deviceList.GetCount(); ++i) {
        if (std::string(window.View().m_deviceList.GetAt(i).name) == device) {
            list.setCurrentIndex(static_cast<int>(i));
            emit list.activated(static_cast<int>(i));
        }
    }
}

// A window on the namespace's interfaces with the send device chosen as a
// user would, sending from and to documentation addresses.
class SendWindow {
public:
    SendWindow() : m_window(ListInterfaces()) {
        ChooseInterface(m_window, kSendDevice);
        auto& headers = m_window.View().m_definition.m_headers;
        for (size_t i = 0; i < 6; ++i) {
            char octet[3];
            std::snprintf(octet, sizeof octet, "%02x", kTestSource[i]);
            headers.m_mac.m_srcAddr[i] = octet;
        }
        headers.m_ip.m_srcAddr = 0xC0000201;  // 192.0.2.1
        headers.m_ip.m_dstAddr = 0xC0000264;  // 192.0.2.100
    }
    MainWindowFixture& Window() { return m_window; }
    void Type(int id, const char* text) {
        QLineEdit& edit = m_window.Control<QLineEdit>(id);
        edit.selectAll();
        QTest::keyClicks(&edit, text);
    }
    void Click(int id) {
        QTest::mouseClick(&m_window.Control<QAbstractButton>(id), Qt::LeftButton);
    }
    bool WaitUntilIdle(int ms = 10000) {
        return QTest::qWaitFor([this] { return !m_window.View().m_sending; }, ms);
    }
    QString Progress() { return m_window.Control<QLabel>(IDC_PROGRESS).text(); }
    QString StatusBar() { return m_window.Frame().statusBar()->findChild<QLabel*>()->text(); }
    // 受信確認 ticked, receiving on device.
    void ReceiveOn(const char* device) {
        Click(IDC_RECEIVE_CHECK);
        ChooseInterface(m_window, device, IDC_RECEIVE_INTERFACE);
    }
    Bytes FirstFrame() {
        CQuorvelinView& view = m_window.View();
        const uint8_t* frame = view.BuildFrame(0);
        return {frame, frame + view.GetFrameLength()};
    }

private:
    MainWindowFixture m_window;
};

const QRegularExpression kFinishedText(
    R"(^(\d+)(/\d+)? 開始 \d\d:\d\d:\d\d 完了 \d\d:\d\d:\d\d $)");

TEST(SendFromWindow, CountedRunSendsTheFramesAndRestoresTheButtons) {
    QV_REQUIRE_PRIVATE_NETWORK();
    FrameCapture capture(kCaptureDevice);
    ASSERT_TRUE(capture.IsOpen()) << capture.GetError();
    SendWindow send;
    send.Type(IDC_FRAME_COUNT, "3");
    send.Type(IDC_INTERVAL, "20");
    send.Click(IDC_SEND);
    EXPECT_FALSE(send.Window().Control(IDC_SEND).isEnabled());
    EXPECT_TRUE(send.Window().Control<QPushButton>(IDC_STOP).isDefault());
    ASSERT_TRUE(send.WaitUntilIdle());

    const std::vector<Bytes>& frames = capture.Collect(3);
    ASSERT_EQ(frames.size(), 3u);
    for (const Bytes& frame : frames)
        EXPECT_EQ(frame, send.FirstFrame());
    EXPECT_TRUE(kFinishedText.match(send.Progress()).hasMatch()) << send.Progress().toStdString();
    EXPECT_TRUE(send.Progress().startsWith("3/3 "));
    EXPECT_TRUE(send.Window().Control(IDC_SEND).isEnabled());
    EXPECT_TRUE(send.Window().Control<QPushButton>(IDC_SEND).isDefault());
    EXPECT_FALSE(send.Window().Control<QPushButton>(IDC_STOP).isDefault());
}

// A ping6 from the default definition: the addresses typed in the sheet,
// then three clicks (IPv6, ICMP, send), and the kernel of the pair's far
// end answers it.
TEST(SendFromWindow, APing6MadeFromTheDefaultsWithThreeClicksIsAnswered) {
    QV_REQUIRE_PRIVATE_NETWORK();
    const CaptureIpv6 ipv6("2001:db8::1", "02:51:56:00:00:01");
    ASSERT_TRUE(ipv6.IsOn()) << ipv6.GetError();
    FrameCapture replies(kSendDevice, 65535,
                         "ether src 02:51:56:ab:10:01 and icmp6 and ip6[40] == 129");
    ASSERT_TRUE(replies.IsOpen()) << replies.GetError();
    SendWindow send;
    CHeaders& typed = send.Window().View().m_definition.m_headers;
    typed.m_mac.m_srcAddr = {"02", "51", "56", "00", "00", "01"};
    typed.m_mac.m_dstAddr = {"02", "51", "56", "ab", "10", "01"};
    typed.m_ip6.m_srcAddr = "2001:db8::1";
    typed.m_ip6.m_dstAddr = kCaptureAddress6;

    send.Click(IDC_NETWORK_IPV6);
    send.Click(IDC_TRANSPORT_ICMP);
    send.Click(IDC_SEND);
    ASSERT_TRUE(send.WaitUntilIdle());
    ASSERT_TRUE(replies.WaitFor(1)) << "no echo reply";
    const Bytes request = send.FirstFrame();
    const Bytes& reply = replies.Collect(1).at(0);
    constexpr size_t kIcmpAt = 14 + 40;
    EXPECT_EQ(request[kIcmpAt], 128);
    ASSERT_EQ(reply.size(), request.size());
    EXPECT_EQ(Bytes(reply.begin() + kIcmpAt + 4, reply.end()),
              Bytes(request.begin() + kIcmpAt + 4, request.end()));
}

TEST(SendFromWindow, StopAsksAndCancelKeepsTheRunGoing) {
    QV_REQUIRE_PRIVATE_NETWORK();
    FrameCapture capture(kCaptureDevice);
    SendWindow send;
    send.Type(IDC_FRAME_COUNT, "0");
    send.Type(IDC_INTERVAL, "30");
    send.Click(IDC_SEND);
    ASSERT_TRUE(capture.WaitFor(1));

    MessageBoxAnswerer boxes;
    boxes.AnswerNext(QMessageBox::Cancel);
    send.Click(IDC_STOP);
    ASSERT_EQ(boxes.Texts(), QStringList{"送信中です。停止しますか？"});
    EXPECT_EQ(boxes.Boxes()[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);
    QTest::qWait(150);
    EXPECT_TRUE(send.Window().View().m_sending);

    boxes.AnswerNext(QMessageBox::Ok);
    send.Click(IDC_STOP);
    ASSERT_TRUE(send.WaitUntilIdle());
    const QRegularExpressionMatch match = kFinishedText.match(send.Progress());
    ASSERT_TRUE(match.hasMatch()) << send.Progress().toStdString();
    EXPECT_TRUE(match.captured(2).isEmpty()) << "a run without a count shows no total";
    EXPECT_GE(match.captured(1).toInt(), 2);
}

// An interface that went away after it was chosen: libpcap's reason beneath.
TEST(SendFromWindow, OpenFailureShowsTheMessageAndTheReason) {
    QV_REQUIRE_PRIVATE_NETWORK();
    MainWindowFixture window(ListInterfaces());
    window.View().m_deviceName = "qv-gone";
    MessageBoxAnswerer boxes;
    QTest::mouseClick(&window.Control<QPushButton>(IDC_SEND), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.Boxes().empty(); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.View().m_sending; }, 5000));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    const QString opening = "Winpcapのオープンに失敗しました。\n\n";
    EXPECT_TRUE(boxes.Texts()[0].startsWith(opening));
    EXPECT_TRUE(boxes.Texts()[0].contains("qv-gone")) << boxes.Texts()[0].toStdString();
    EXPECT_EQ(window.Control<QLabel>(IDC_PROGRESS).text(), "送信停止中");
    EXPECT_TRUE(window.Control(IDC_SEND).isEnabled());
}

// Each entry reads as the interface's name (then its IPv4 address) on one
// line; what cannot carry a frame is not offered.
TEST(SendFromWindow, InterfaceListNamesTheEthernetInterfacesOnOneLineEach) {
    QV_REQUIRE_PRIVATE_NETWORK();
    MainWindowFixture window(ListInterfaces());
    QComboBox& list = window.Control<QComboBox>(IDC_INTERFACE);
    QStringList entries;
    for (int i = 0; i < list.count(); ++i)
        entries << list.itemText(i);
    EXPECT_TRUE(entries.contains(QString(kCaptureDevice) + " (" + kCaptureAddress + ")"))
        << entries.join('|').toStdString();
    EXPECT_TRUE(entries.contains(kSendDevice));
    EXPECT_EQ(entries.size(), 3) << entries.join('|').toStdString();  // lo, qv0, qv1
    for (const QString& entry : entries) {
        EXPECT_FALSE(entry.startsWith("any")) << entry.toStdString();
        EXPECT_FALSE(entry.contains(QRegularExpression("[\\x00-\\x1f\\x7f]")))
            << entry.toStdString();
    }
}

// With no interface chosen (the first one listed has no IPv4 address), the
// box selects nothing, and Send says so at once instead of trying to open "".
TEST(SendFromWindow, NothingChosenShowsNothingSelectedAndSendStartsNothing) {
    QV_REQUIRE_PRIVATE_NETWORK();
    InterfaceDiscovery interfaces = ListInterfaces();
    interfaces.m_deviceName.clear();
    MainWindowFixture window(std::move(interfaces));
    QComboBox& list = window.Control<QComboBox>(IDC_INTERFACE);
    EXPECT_EQ(list.currentIndex(), -1);
    EXPECT_EQ(list.currentText(), "");
    EXPECT_FALSE(list.placeholderText().isEmpty());

    MessageBoxAnswerer boxes;
    QTest::mouseClick(&window.Control<QPushButton>(IDC_SEND), Qt::LeftButton);
    // Shown before the click returns: no run was started to find out.
    EXPECT_EQ(boxes.Texts(),
              QStringList{"Winpcapのオープンに失敗しました。\n\nno interface chosen"});
    EXPECT_FALSE(window.View().m_sending);
    EXPECT_TRUE(window.Control(IDC_SEND).isEnabled());
    EXPECT_TRUE(window.Control<QPushButton>(IDC_SEND).isDefault());

    ChooseInterface(window, kSendDevice);
    EXPECT_EQ(window.View().m_deviceName, kSendDevice);
    EXPECT_EQ(list.currentText(), kSendDevice);
}

// After a run until stopped, a count the form refuses stops Send: before, the
// old count 0 was kept and a run without end began.
TEST(SendFromWindow, RefusedCountOrIntervalStartsNothing) {
    QV_REQUIRE_PRIVATE_NETWORK();
    FrameCapture capture(kCaptureDevice);
    SendWindow send;
    send.Window().View().m_definition.m_frameCount = 0;
    for (const int refused : {IDC_FRAME_COUNT, IDC_INTERVAL}) {
        send.Type(IDC_FRAME_COUNT, "0");
        send.Type(IDC_INTERVAL, "0");
        send.Type(refused, "99999999999");
        MessageBoxAnswerer boxes;
        send.Click(IDC_SEND);
        EXPECT_EQ(boxes.Texts(), QStringList{"Please enter an integer."}) << refused;
        EXPECT_FALSE(send.Window().View().m_sending) << refused;
        EXPECT_TRUE(send.Window().Control(IDC_SEND).isEnabled()) << refused;
    }
    EXPECT_FALSE(capture.WaitFor(1, std::chrono::milliseconds(300))) << "a frame was sent";
}

// A confirmed Stop cuts the pause short: the run ends at once, not 20 s later.
TEST(SendFromWindow, ConfirmedStopEndsTheRunDuringALongPause) {
    QV_REQUIRE_PRIVATE_NETWORK();
    FrameCapture capture(kCaptureDevice);
    SendWindow send;
    send.Type(IDC_FRAME_COUNT, "0");
    send.Type(IDC_INTERVAL, "20000");
    send.Click(IDC_SEND);
    ASSERT_TRUE(capture.WaitFor(1));

    MessageBoxAnswerer boxes;
    boxes.AnswerNext(QMessageBox::Ok);
    send.Click(IDC_STOP);
    ASSERT_TRUE(send.WaitUntilIdle(3000)) << "the run waited out its pause";
    EXPECT_TRUE(kFinishedText.match(send.Progress()).hasMatch()) << send.Progress().toStdString();
    EXPECT_TRUE(send.Progress().startsWith("1 ")) << send.Progress().toStdString();
    EXPECT_EQ(capture.Collect(1).size(), 1u);
}

TEST(SendFromWindow, ClosingDuringALongPauseEndsTheRunPromptly) {
    QV_REQUIRE_PRIVATE_NETWORK();
    FrameCapture capture(kCaptureDevice);
    auto send = std::make_unique<SendWindow>();
    send->Type(IDC_FRAME_COUNT, "0");
    send->Type(IDC_INTERVAL, "60000");
    send->Click(IDC_SEND);
    ASSERT_TRUE(capture.WaitFor(1));
    const auto started = std::chrono::steady_clock::now();
    send->Window().Frame().close();
    send.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

TEST(SendFromWindow, TheStatusBarShowsTheRateAsItGoesThenTheAverage) {
    QV_REQUIRE_PRIVATE_NETWORK();
    SendWindow send;
    QLabel* rate = send.Window().Frame().statusBar()->findChild<QLabel*>();
    ASSERT_NE(rate, nullptr);
    EXPECT_TRUE(rate->text().isEmpty());
    send.Type(IDC_FRAME_COUNT, "60");
    send.Type(IDC_INTERVAL, "10");
    send.Click(IDC_SEND);
    const QRegularExpression figures(R"(\d+(\.\d)? frames/s  \d+\.\d+ Mbit/s  \d+:\d\d:\d\d\.\d$)");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return figures.match(rate->text()).hasMatch() && send.Window().View().m_sending; },
        5000))
        << rate->text().toStdString();
    EXPECT_FALSE(rate->text().startsWith(QStringLiteral("平均")));
    ASSERT_TRUE(send.WaitUntilIdle());
    EXPECT_TRUE(QTest::qWaitFor([&] { return rate->text().startsWith(QStringLiteral("平均 ")); }))
        << rate->text().toStdString();
    EXPECT_TRUE(figures.match(rate->text()).hasMatch()) << rate->text().toStdString();
    // The form's progress text is the one it always was.
    EXPECT_TRUE(kFinishedText.match(send.Progress()).hasMatch()) << send.Progress().toStdString();
}

// ファイル > キャプチャを送信...: the file, then how to send it; the run then
// goes as a definition's, with its progress, buttons and stop.
TEST(SendFromWindow, ACaptureSentFromTheMenuArrivesAsCapturedAndStopsAsARunDoes) {
    QV_REQUIRE_PRIVATE_NETWORK();
    std::vector<Bytes> frames;
    for (const int payload : {18, 30, 100})
        frames.push_back(BuiltFrame(MakeTestDefinition(1, 0, payload), 0));
    const std::vector<Bytes> twice{frames[0], frames[1], frames[2],
                                   frames[0], frames[1], frames[2]};
    QTemporaryDir dir;
    const QString path = dir.filePath("three.pcap");
    WriteClassicPcap(path.toStdString(), frames);  // a second apart
    SetFileDialogAnswerForTesting([&](const FileDialogRequest&) { return path; });
    SendWindow send;
    // rate: the value and unit index for IDC_REPLAY_BY_RATE.
    const auto replay = [&](int timing, const char* loops, const char* rate = "", int unit = 0) {
        QTimer::singleShot(0, [timing, loops, rate, unit] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), "キャプチャを送信");
            FindControl<QRadioButton>(*dialog, timing)->setChecked(true);
            FindControl<QLineEdit>(*dialog, IDC_REPLAY_LOOPS)->setText(loops);
            FindControl<QLineEdit>(*dialog, IDC_REPLAY_RATE)->setText(rate);
            FindControl<QComboBox>(*dialog, IDC_REPLAY_RATE_UNIT)->setCurrentIndex(unit);
            QTest::mouseClick(FindControl<QPushButton>(*dialog, IDOK), Qt::LeftButton);
        });
        send.Window().Trigger(ID_FILE_REPLAY_CAPTURE);
    };

    {
        FrameCapture capture(kCaptureDevice);
        ASSERT_TRUE(capture.IsOpen()) << capture.GetError();
        replay(IDC_REPLAY_TOPSPEED, "2");
        ASSERT_TRUE(send.WaitUntilIdle());
        EXPECT_EQ(capture.Collect(6), twice);
        EXPECT_TRUE(kFinishedText.match(send.Progress()).hasMatch())
            << send.Progress().toStdString();
        EXPECT_TRUE(send.Progress().startsWith("6 ")) << send.Progress().toStdString();
        EXPECT_TRUE(send.Window().Control(IDC_SEND).isEnabled());
    }

    {
        // At 8 kbit/s, the frames before the last of two loops (406 bytes)
        // take 0.406 s to be due; as captured, the two loops would take 4 s.
        FrameCapture capture(kCaptureDevice);
        ASSERT_TRUE(capture.IsOpen()) << capture.GetError();
        QElapsedTimer elapsed;
        elapsed.start();
        replay(IDC_REPLAY_BY_RATE, "2", "8", 2);
        ASSERT_TRUE(send.WaitUntilIdle(3000));
        EXPECT_GE(elapsed.elapsed(), 400);
        EXPECT_EQ(capture.Collect(6), twice);
        EXPECT_TRUE(send.Progress().startsWith("6 ")) << send.Progress().toStdString();
    }

    // As captured, until stopped: the second frame is a second away.
    FrameCapture capture(kCaptureDevice);
    ASSERT_TRUE(capture.IsOpen()) << capture.GetError();
    replay(IDC_REPLAY_ORIGINAL, "0");
    EXPECT_FALSE(send.Window().Control(IDC_SEND).isEnabled());
    ASSERT_TRUE(capture.WaitFor(1));
    MessageBoxAnswerer boxes;
    boxes.AnswerNext(QMessageBox::Ok);
    send.Click(IDC_STOP);
    ASSERT_TRUE(send.WaitUntilIdle(3000)) << "the run waited for the next frame's time";
    EXPECT_TRUE(send.Progress().startsWith("1 ")) << send.Progress().toStdString();
    EXPECT_EQ(capture.Collect(1), std::vector<Bytes>{frames[0]});
    SetFileDialogAnswerForTesting({});
}

// 受信確認 on the form: exchanged both ways, and kept in the user's settings
// when a run starts, so that the next window shows it.
TEST(SendFromWindow, TheReceiveCheckIsExchangedAndRememberedForTheNextWindow) {
    QV_REQUIRE_PRIVATE_NETWORK();
    SendWindow send;
    CQuorvelinView& view = send.Window().View();
    QAbstractButton& check = send.Window().Control<QAbstractButton>(IDC_RECEIVE_CHECK);
    QComboBox& list = send.Window().Control<QComboBox>(IDC_RECEIVE_INTERFACE);
    EXPECT_FALSE(check.isChecked());
    EXPECT_EQ(list.currentIndex(), -1);
    EXPECT_FALSE(list.isEnabled());

    view.m_receiveCheck = 1;
    view.m_receiveDeviceName = kCaptureDevice;
    view.UpdateData(false);
    EXPECT_TRUE(check.isChecked());
    EXPECT_TRUE(list.isEnabled());
    EXPECT_EQ(list.currentText(), QString(kCaptureDevice) + " (" + kCaptureAddress + ")");
    send.Click(IDC_RECEIVE_CHECK);
    list.setCurrentIndex(-1);
    ASSERT_TRUE(view.UpdateData(true));
    EXPECT_EQ(view.m_receiveCheck, 0);
    EXPECT_EQ(view.m_receiveDeviceName, "");
    EXPECT_FALSE(list.isEnabled());

    send.ReceiveOn(kCaptureDevice);
    send.Type(IDC_FRAME_COUNT, "1");
    MessageBoxAnswerer boxes;
    send.Click(IDC_SEND);
    ASSERT_TRUE(send.WaitUntilIdle());
    CMainFrame next(ListInterfaces(), send.Window().RecentFiles());
    EXPECT_EQ(next.GetView().m_receiveCheck, 1);
    EXPECT_EQ(next.GetView().m_receiveDeviceName, kCaptureDevice);
    EXPECT_TRUE(FindControl<QAbstractButton>(next.GetView(), IDC_RECEIVE_CHECK)->isChecked());
}

// The frames sent on an interface do not come back on it: chosen in the
// receiving list, the choice before stays.
TEST(SendFromWindow, TheSendingInterfaceIsRefusedWhereItIsChosenForReceiving) {
    QV_REQUIRE_PRIVATE_NETWORK();
    SendWindow send;
    send.ReceiveOn(kCaptureDevice);
    MessageBoxAnswerer boxes;
    ChooseInterface(send.Window(), kSendDevice, IDC_RECEIVE_INTERFACE);
    EXPECT_EQ(boxes.Texts(),
              QStringList{"受信確認には送信とは別のインタフェースを選んでください。"
                          "送信したフレームは送信したインタフェースには戻ってきません。"});
    EXPECT_EQ(send.Window().View().m_receiveDeviceName, kCaptureDevice);
    EXPECT_TRUE(send.Window()
                    .Control<QComboBox>(IDC_RECEIVE_INTERFACE)
                    .currentText()
                    .startsWith(kCaptureDevice));
}

// Each refusal shows one message and sends nothing; no counts are shown.
TEST(SendFromWindow, AReceiveCheckThatCannotCountSendsNothing) {
    QV_REQUIRE_PRIVATE_NETWORK();
    struct Case {
        const char* what;
        std::function<void(SendWindow&)> arrange;
        QString message;
    };
    const Case cases[] = {
        {"the sending interface changed to the receiving one",
         [](SendWindow& send) { ChooseInterface(send.Window(), kCaptureDevice); },
         "受信確認には送信とは別のインタフェースを選んでください。"},
        {"no receiving interface chosen",
         [](SendWindow& send) {
             send.Window().Control<QComboBox>(IDC_RECEIVE_INTERFACE).setCurrentIndex(-1);
         },
         "受信するインタフェースを選択してください"},
        {"a payload too short for the stamp",
         [](SendWindow& send) {
             CPayload& payload = send.Window().View().m_definition.m_headers.m_payload;
             payload.m_length = "31";
             payload.ConvertToBytes();
         },
         "受信確認のスタンプには 32 バイト以上のペイロードが必要です（いまのペイロードは 31 "
         "バイトです）。"},
    };
    for (const Case& c : cases) {
        FrameCapture sent(kCaptureDevice);
        FrameCapture sentBack(kSendDevice);
        SendWindow send;
        send.ReceiveOn(kCaptureDevice);
        c.arrange(send);
        MessageBoxAnswerer boxes;
        send.Click(IDC_SEND);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.Boxes().empty(); }, 5000)) << c.what;
        ASSERT_TRUE(send.WaitUntilIdle()) << c.what;
        QTest::qWait(300);
        ASSERT_EQ(boxes.Texts().size(), 1) << c.what;
        EXPECT_TRUE(boxes.Texts()[0].startsWith(c.message)) << boxes.Texts()[0].toStdString();
        EXPECT_FALSE(sent.WaitFor(1, std::chrono::milliseconds(1))) << c.what;
        EXPECT_FALSE(sentBack.WaitFor(1, std::chrono::milliseconds(1))) << c.what;
        EXPECT_TRUE(send.Window().Control(IDC_SEND).isEnabled()) << c.what;
        EXPECT_FALSE(send.StatusBar().contains("受信")) << send.StatusBar().toStdString();
    }
}

// Listed, then gone before the run: the message with the system's reason.
TEST(SendFromWindow, AReceivingInterfaceThatDoesNotOpenSendsNothing) {
    QV_REQUIRE_PRIVATE_NETWORK();
    std::string why;
    ASSERT_TRUE(AddVethPair("qvg0", "qvg1", why)) << why;
    FrameCapture capture(kCaptureDevice);
    SendWindow send;
    send.ReceiveOn("qvg1");
    ASSERT_EQ(std::system("ip link del qvg0"), 0);
    MessageBoxAnswerer boxes;
    send.Click(IDC_SEND);
    ASSERT_EQ(boxes.Texts().size(), 1);
    EXPECT_TRUE(boxes.Texts()[0].startsWith("受信インタフェースを開けませんでした。\n\nqvg1: "))
        << boxes.Texts()[0].toStdString();
    EXPECT_FALSE(send.Window().View().m_sending);
    EXPECT_TRUE(send.Window().Control(IDC_SEND).isEnabled());
    EXPECT_FALSE(capture.WaitFor(1, std::chrono::milliseconds(300))) << "a frame was sent";
}

// A run with 受信確認: the window waits a second for frames on their way,
// staying responsive, then reports what the receiving interface counted.
TEST(SendFromWindow, ARunWithTheReceiveCheckReportsEveryFrameArrived) {
    QV_REQUIRE_PRIVATE_NETWORK();
    SendWindow send;
    send.ReceiveOn(kCaptureDevice);
    send.Type(IDC_FRAME_COUNT, "20");
    send.Type(IDC_INTERVAL, "0");
    MessageBoxAnswerer boxes;
    send.Click(IDC_SEND);
    ASSERT_TRUE(QTest::qWaitFor([&] { return send.Progress().startsWith("20/20 "); }, 5000));
    // The last frames' wait: still under way, nothing reported yet.
    EXPECT_TRUE(QTest::qWaitFor([&] { return send.StatusBar().endsWith("受信 20 / 損失 0"); }, 900))
        << send.StatusBar().toStdString();
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_FALSE(send.Window().Control(IDC_SEND).isEnabled());
    ASSERT_TRUE(send.WaitUntilIdle());

    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].icon, QMessageBox::Information);
    const QRegularExpression report(
        "^受信確認 \\(qv1\\)\n"
        "送信 20、受信 20、損失 0、重複 0、順序違い 0\n"
        "遅延 \\(ミリ秒\\): 最小 \\d+\\.\\d{3}、平均 \\d+\\.\\d{3}、中央値 \\d+\\.\\d{3}、"
        "99 パーセンタイル \\d+\\.\\d{3}、最大 \\d+\\.\\d{3}\n"
        "対象外のフレーム 0、受信ソケットの取りこぼし 0$");
    EXPECT_TRUE(report.match(boxes.Texts()[0]).hasMatch()) << boxes.Texts()[0].toStdString();
    EXPECT_TRUE(send.StatusBar().contains("受信 20 / 損失 0")) << send.StatusBar().toStdString();
}

// The receiving interface going away mid-run stops the run; the report
// says what was counted, beneath the message.
TEST(SendFromWindow, AReceivingInterfaceThatGoesAwayStopsTheRunWithTheCountsSoFar) {
    QV_REQUIRE_PRIVATE_NETWORK();
    std::string why;
    ASSERT_TRUE(AddVethPair("qvr0", "qvr1", why)) << why;
    SendWindow send;
    send.ReceiveOn("qvr1");
    send.Type(IDC_FRAME_COUNT, "0");
    send.Type(IDC_INTERVAL, "10");
    MessageBoxAnswerer boxes;
    send.Click(IDC_SEND);
    // Nothing sent on qv0 reaches qvr1: counts, but none arrive.
    ASSERT_TRUE(QTest::qWaitFor([&] { return send.StatusBar().contains("受信 0 / 損失 0"); }, 5000))
        << send.StatusBar().toStdString();
    ASSERT_EQ(std::system("ip link del qvr0"), 0);
    ASSERT_TRUE(send.WaitUntilIdle(5000));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(boxes.Texts()[0].startsWith(
        "受信中にインタフェースが使えなくなりました。\n\nqvr1\n\n受信確認 (qvr1)\n送信 "))
        << boxes.Texts()[0].toStdString();
}

}  // namespace
