#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <climits>

#include "DataExchange.h"
#include "IpAddressEdit.h"
#include "MessageBoxAnswerer.h"
#include "OctetEdit.h"

namespace {

enum {
    kText = 2001,
    kOctet,
    kCount,
    kVersion,
    kFlag,
    kLayer,  // first of three radio buttons that share a parent
    kLayer1,
    kLayer2,
    kFormat,  // first of two radio buttons in a QButtonGroup
    kFormat1,
    kAddress,
    kLines,
};

template <class Control>
Control* Add(QWidget* parent, int id) {
    auto* control = new Control(parent);
    control->setObjectName(QStringLiteral("id%1").arg(id));
    parent->layout()->addWidget(control);
    return control;
}

// A button labelled with its number, as wide as its label so that a click in
// its middle hits it.
template <class Button>
Button* AddButton(QWidget* parent, int id) {
    auto* button = Add<Button>(parent, id);
    button->setText(QString::number(id));
    parent->layout()->setAlignment(button, Qt::AlignLeft);
    return button;
}

// One control of every kind, bound in this order.
class Form : public QWidget, public DataExchangeForm {
public:
    Form() {
        new QVBoxLayout(this);
        Add<QLineEdit>(this, kText);
        Add<OctetEdit>(this, kOctet);
        Add<QLineEdit>(this, kCount);
        Add<QLineEdit>(this, kVersion);
        AddButton<QCheckBox>(this, kFlag);
        auto* layers = new QWidget(this);
        new QVBoxLayout(layers);
        layout()->addWidget(layers);
        for (int id : {kLayer, kLayer1, kLayer2})
            AddButton<QRadioButton>(layers, id);
        auto* formats = new QButtonGroup(this);
        for (int id : {kFormat, kFormat1})
            formats->addButton(AddButton<QRadioButton>(this, id));
        Add<IpAddressEdit>(this, kAddress);
        Add<QPlainTextEdit>(this, kLines);
    }

    template <class Control>
    Control& Get(int id) {
        return *findChild<Control*>(QStringLiteral("id%1").arg(id));
    }

    std::string text = "first";
    std::string octet = "0A";
    int count = 10;
    uint8_t version = 4;
    int flag = 1;
    int layer = 1;
    int format = 0;
    uint32_t address = 0xC0A80001;
    std::string lines = "01 02\r\n03";

protected:
    QWidget& GetFormWidget() override { return *this; }
    void DoDataExchange(DataExchange& dx) override {
        dx.Text(kText, text);
        dx.Text(kOctet, octet, 2);
        dx.Int(kCount, count);
        dx.Byte(kVersion, version, 0, 15);
        dx.Check(kFlag, flag);
        dx.Radio(kLayer, layer);
        dx.Radio(kFormat, format);
        dx.IpAddress(kAddress, address);
        dx.Text(kLines, lines);
    }
};

class DataExchangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.UpdateData(false);
    }

    Form form;
    MessageBoxAnswerer boxes;
};

TEST_F(DataExchangeTest, FillsEveryKindOfControl) {
    EXPECT_EQ(form.Get<QLineEdit>(kText).text(), "first");
    EXPECT_EQ(form.Get<QLineEdit>(kOctet).text(), "0a");  // shown in lower case
    EXPECT_EQ(form.Get<QLineEdit>(kCount).text(), "10");
    EXPECT_EQ(form.Get<QLineEdit>(kVersion).text(), "4");
    EXPECT_TRUE(form.Get<QCheckBox>(kFlag).isChecked());
    EXPECT_TRUE(form.Get<QRadioButton>(kLayer1).isChecked());
    EXPECT_TRUE(form.Get<QRadioButton>(kFormat).isChecked());
    EXPECT_EQ(form.Get<IpAddressEdit>(kAddress).GetAddress(), 0xC0A80001u);
    EXPECT_EQ(form.Get<QPlainTextEdit>(kLines).toPlainText(), "01 02\n03");
}

TEST_F(DataExchangeTest, ReadsWhatTheUserChanged) {
    QTest::keyClick(&form.Get<QLineEdit>(kText), Qt::Key_End);
    QTest::keyClicks(&form.Get<QLineEdit>(kText), "!");
    form.Get<QLineEdit>(kOctet).setText("FF");
    form.Get<QLineEdit>(kCount).setText(" -3 ");
    form.Get<QLineEdit>(kVersion).setText("15");
    QTest::mouseClick(&form.Get<QCheckBox>(kFlag), Qt::LeftButton);
    QTest::mouseClick(&form.Get<QRadioButton>(kLayer2), Qt::LeftButton);
    QTest::mouseClick(&form.Get<QRadioButton>(kFormat1), Qt::LeftButton);
    form.Get<IpAddressEdit>(kAddress).SetAddress(0x0A000002);
    form.Get<QPlainTextEdit>(kLines).setPlainText("aa\nbb");

    ASSERT_TRUE(form.UpdateData(true));
    EXPECT_EQ(form.text, "first!");
    EXPECT_EQ(form.octet, "ff");
    EXPECT_EQ(form.count, -3);
    EXPECT_EQ(form.version, 15);
    EXPECT_EQ(form.flag, 0);
    EXPECT_EQ(form.layer, 2);
    EXPECT_EQ(form.format, 1);
    EXPECT_EQ(form.address, 0x0A000002u);
    EXPECT_EQ(form.lines, "aa\r\nbb");  // line ends as files from other systems hold them
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(DataExchangeTest, ReadsIntegersAsTheStandardScanDoes) {
    const std::pair<const char*, int> cases[] = {
        {"0", 0},   {" 42\t", 42},           {"+7", 7},
        {"-3", -3}, {"2147483647", INT_MAX}, {"-2147483648", INT_MIN},
    };
    for (const auto& [text, expected] : cases) {
        form.Get<QLineEdit>(kCount).setText(text);
        EXPECT_TRUE(form.UpdateData(true)) << text;
        EXPECT_EQ(form.count, expected) << text;
    }
}

struct Refusal {
    int id;
    const char* text;
    const char* message;
};

TEST_F(DataExchangeTest, RefusesABadValueWithTheStandardMessageAndFocusesIt) {
    const char integer[] = "Please enter an integer.";
    const char byte[] = "Please enter an integer between 0 and 255.";
    const Refusal cases[] = {
        {kCount, "", integer},
        {kCount, "12a", integer},
        {kCount, "1.5", integer},
        {kCount, "0x10", integer},
        {kCount, "2147483648", integer},
        {kCount, "-2147483649", integer},
        {kVersion, "x", byte},
        {kVersion, "-1", byte},
        {kVersion, "256", byte},
        {kVersion, "16", "Please enter an integer between 0 and 15."},
        {kOctet, "abc", "Please enter no more than 2 characters."},
    };
    ASSERT_TRUE(form.UpdateData(true));  // the octet now reads "0a"
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.text);
        form.UpdateData(false);
        MessageBoxAnswerer caseBoxes;
        auto& edit = form.Get<QLineEdit>(c.id);
        edit.setText(c.text);

        EXPECT_FALSE(form.UpdateData(true));
        ASSERT_EQ(caseBoxes.Boxes().size(), 1u);
        EXPECT_EQ(caseBoxes.Boxes()[0].text, c.message);
        EXPECT_EQ(caseBoxes.Boxes()[0].caption, "Quorvelin");
        EXPECT_EQ(caseBoxes.Boxes()[0].icon, QMessageBox::Warning);
        EXPECT_EQ(caseBoxes.Boxes()[0].buttons, QMessageBox::Ok);
        EXPECT_EQ(form.focusWidget(), &edit);
        EXPECT_EQ(edit.selectedText(), edit.text());
        EXPECT_EQ(form.count, 10);
        EXPECT_EQ(form.version, 4);
        EXPECT_EQ(form.octet, "0a");
    }
}

TEST_F(DataExchangeTest, StopsAtTheFirstRefusalKeepingWhatWasReadBefore) {
    form.Get<QLineEdit>(kText).setText("changed");
    form.Get<QLineEdit>(kCount).setText("many");
    form.Get<QLineEdit>(kVersion).setText("99");  // also bad: only the first is reported
    QTest::mouseClick(&form.Get<QCheckBox>(kFlag), Qt::LeftButton);

    EXPECT_FALSE(form.UpdateData(true));
    EXPECT_EQ(boxes.Texts(), QStringList{"Please enter an integer."});
    EXPECT_EQ(form.text, "changed");
    EXPECT_EQ(form.count, 10);
    EXPECT_EQ(form.flag, 1);

    form.Get<QLineEdit>(kCount).setText("5");
    form.Get<QLineEdit>(kVersion).setText("5");
    EXPECT_TRUE(form.UpdateData(true));
    EXPECT_EQ(form.count, 5);
    EXPECT_EQ(form.flag, 0);
}

TEST_F(DataExchangeTest, ShowsOnlyFlagOneTicked) {
    // Any other value shows clear, so that a click sets 1 like the pages' toggles.
    const std::pair<int, bool> cases[] = {{0, false}, {1, true}, {2, false}, {-1, false}};
    for (const auto& [flag, ticked] : cases) {
        form.flag = flag;
        form.UpdateData(false);
        EXPECT_EQ(form.Get<QCheckBox>(kFlag).isChecked(), ticked) << flag;
        form.UpdateData(true);
        EXPECT_EQ(form.flag, ticked ? 1 : 0) << flag;
    }
}

TEST_F(DataExchangeTest, ARadioIndexOutsideTheGroupSelectsNone) {
    for (int index : {-1, 3}) {
        form.layer = index;
        form.format = index;
        form.UpdateData(false);
        for (int id : {kLayer, kLayer1, kLayer2, kFormat, kFormat1})
            EXPECT_FALSE(form.Get<QRadioButton>(id).isChecked()) << index << ' ' << id;
        form.UpdateData(true);
        EXPECT_EQ(form.layer, -1);
        EXPECT_EQ(form.format, -1);
    }
    form.layer = 0;
    form.UpdateData(false);
    EXPECT_TRUE(form.Get<QRadioButton>(kLayer).isChecked());
    QTest::mouseClick(&form.Get<QRadioButton>(kLayer1), Qt::LeftButton);
    EXPECT_FALSE(form.Get<QRadioButton>(kLayer).isChecked());  // still one exclusive group
}

}  // namespace
