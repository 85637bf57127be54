#pragma once

#include <QDialog>
#include <memory>
#include <string>

#include "DataExchange.h"

namespace Ui {
class BatchLineDialog;
}

// "リスト操作" (dialog 154): one row of the batch list, the frame file to send
// and the pause after it. The creator reads both texts after OK.
class CMpline : public QDialog, public DataExchangeForm {
    Q_OBJECT
public:
    CMpline(QWidget* parent, std::string interval, std::string fileName = {});
    ~CMpline() override;

    std::string m_fileName;
    std::string m_interval;

protected:
    QWidget& GetFormWidget() override { return *this; }
    void DoDataExchange(DataExchange& dx) override;

private:
    void OnBrowse();
    void OnOkClicked();

    std::unique_ptr<Ui::BatchLineDialog> m_ui;
};
