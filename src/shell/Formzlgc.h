// The main window: a menu bar over a background picture. Every menu item shows
// a window, starts an outside program, prints this window, unloads it, or does
// nothing at all.
#pragma once

#include "platform/form.h"

class Formzlgc : public platform::Form {
    Q_OBJECT
public:
    const platform::FormSpec& spec() const override;

    // Task id of the last outside program started from the menu; nothing reads it.
    float TaskID = 0;

    // Fixed paths of the outside programs.
    static const QString kNotepadPath;
    static const QString kTileGamePath;
    static const QString kMessengerPath;
    static const QString kMinesweeperPath;
    static const QString kCuttingDataPath;
    static const QString kCalculatorPath;

    void DK_Click();
    void DY_Click();
    void YL_Click();
    void KB_Click();
    void jsb_Click();
    void llk_Click();
    void TXQQ_Click();
    void vykwzq_Click();
    void SL_Click();
    void LLTX_Click();
    void GB10095_Click();
    void WCK_Click();
    void KCW_Click();
    void CWK_Click();
    void CLCSCX_Click();
    void ISSO_Click();
    void cljhjs_Click();
    void zcljs_Click();
    void ZKXHJJS_Click();
    void ZKXCLCHCS_Click();
    void CKJBBC_Click();
    void HZGCJX_Click();
    void inva_Click();
    void DWS_Click();
    void QXGS_Click();
    void PTLWCX_Click();
    void jsq_Click();
    void VYKCLGC_Click();

protected:
    void bindControls() override;

private:
    void startOutside(const QString& path);
};
