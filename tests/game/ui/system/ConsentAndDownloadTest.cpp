/*
 * Opens the consent popup and the two download popups, taps their parts by path and checks what is
 * shown, stored and closed. The consent tests depend on a session switch set before the popup
 * opens and on two integers in Preferences, which set the boxes in a later session and are written
 * by Confirm. The download tests check the megabyte text and the fill of the bar through static
 * functions first, then the popups themselves.
 */
#include "engine/device/Preferences.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextFitCheck.h"
#include "engine/ui/text/TextLayout.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/bundles/AssetBundleModel.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/kit/toolkit/toggles/CheckBoxWidget.h"
#include "game/ui/popups/dialogs/Dialogs.h"
#include "game/ui/system/consent/GDPRPopup.h"
#include "game/ui/system/downloads/BundlesUpdatePopup.h"
#include "game/ui/system/downloads/DownloadAllPopup.h"
#include "support/game/SampleConfig.h"
#include "support/game/SystemScreenTest.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace Testing {
namespace {

class Consent : public SystemScreenTest
{
protected:
    // The switch must be set before Open, because the popup differs between a first and a later
    // session. A failing ASSERT_EQ leaves only this helper: the calling test goes on, but without
    // a popup.
    void OpenInSession(bool isFirstSession)
    {
        Global<SharedSymbols>().IS_FIRST_SESSION_FLOW_ENABLED_IN_EDITOR = isFirstSession;
        ASSERT_EQ(ApplicationModel::IsFirstSession(), isFirstSession);
        GDPRPopup::Open();
        RunSeconds(1);
    }

    static CheckBoxWidget& Box(std::string_view name)
    {
        return FindInPopups(fmt::format("GDPRPopup/Root/Content/Choices/{}", name)).RequireComponent<CheckBoxWidget>();
    }

    // Asks for the state in the hierarchy, so the button also counts as hidden when one of its
    // parents is switched off.
    static bool IsCancelShown() { return FindInPopups("GDPRPopup/Root/Buttons/Cancel").IsActiveInHierarchy(); }

    Preferences& preferences = Global<Preferences>();
};

TEST_F(Consent, InTheFirstSessionOnlyAcceptingCloses)
{
    // Both refusals are stored beforehand to show that the first session doesn't read them: the
    // boxes still start ticked, and Confirm turns each 0 into 1.
    preferences.SetInt(PrefHelper::GDPR_ANALYTICS, 0);
    preferences.SetInt(PrefHelper::GDPR_MARKETING, 0);
    OpenInSession(true);
    Shoot("consent-first-session");

    EXPECT_FALSE(IsCancelShown());
    EXPECT_TRUE(Box("PersonalOffers").IsChecked());
    EXPECT_TRUE(Box("TrackingAds").IsChecked());

    TapOn("GDPRPopup/Root/Buttons/Confirm");
    EXPECT_EQ(preferences.GetInt(PrefHelper::GDPR_ANALYTICS), 1);
    EXPECT_EQ(preferences.GetInt(PrefHelper::GDPR_MARKETING), 1);
    EXPECT_FALSE(GameAccessor::Popup().IsShowingPopup()) << "no confirmation in the first session";
}

TEST_F(Consent, LaterTheBoxesShowTheStoredChoiceAndAcceptingConfirms)
{
    // Only one of the two keys is written, so a single opening covers both a stored refusal and a
    // choice that was never made.
    preferences.SetInt(PrefHelper::GDPR_MARKETING, 0);
    OpenInSession(false);
    EXPECT_TRUE(IsCancelShown());
    EXPECT_TRUE(Box("PersonalOffers").IsChecked()) << "a missing choice counts as consent";
    EXPECT_FALSE(Box("TrackingAds").IsChecked());

    TapOn("GDPRPopup/Root/Content/More/Heading");
    Shoot("consent-details");
    TapOn("GDPRPopup/Root/Content/More/Heading");
    // PersonalOffers goes with GDPR_ANALYTICS and TrackingAds with GDPR_MARKETING. Unticking the
    // first must end as a stored 0 for analytics, while marketing keeps the 0 it had.
    TapOn("GDPRPopup/Root/Content/Choices/PersonalOffers");
    EXPECT_FALSE(preferences.HasKey(PrefHelper::GDPR_ANALYTICS)) << "nothing is stored before accepting";

    TapOn("GDPRPopup/Root/Buttons/Confirm");
    EXPECT_EQ(preferences.GetInt(PrefHelper::GDPR_ANALYTICS), 0);
    EXPECT_EQ(preferences.GetInt(PrefHelper::GDPR_MARKETING), 0);
    // In a later session a YesPopup takes the place of the consent after Confirm, so the cast
    // checks the kind of popup and not merely that one is open.
    EXPECT_NE(dynamic_cast<YesPopup*>(GameAccessor::Popup().CurrentPopup().Get()), nullptr);
    Shoot("consent-saved");
}

/// The German terms of use once stood smaller than their neighbours, and the Russian licence lost its second word.
TEST_F(Consent, TheThreeLinksStandWholeAndAtOneSizeInEveryLanguage)
{
    for (const CultureInfoEx& culture : CultureHelper::AllCultures) {
        SCOPED_TRACE(culture.name);
        // The texts are changed before the popup opens, and each language gets a fresh popup, so
        // no title keeps a layout from the language before.
        UseSampleTexts(culture);
        OpenInSession(false);
        std::vector<int> sizes;
        for (const std::string_view link : {"TermsOfUse", "EULA", "PrivacyPolicy"}) {
            Text& title = FindInPopups(fmt::format("GDPRPopup/Root/Links/{}/Title", link)).RequireComponent<Text>();
            EXPECT_EQ(title.GetLayout().GetFault(), TextLayout::Fault::NONE) << title.SeenText();
            sizes.push_back(title.GetLayout().FontSize());
        }
        // The sizes are compared within one language only. Sizes of 20, 20 and 18 would count 2
        // instead of 3 and fail, with all three printed.
        EXPECT_EQ(std::ranges::count(sizes, sizes.front()), 3) << fmt::format("{}", fmt::join(sizes, ", "));
        // Closes the popup so that the next language doesn't find its titles in this one.
        TapOn("GDPRPopup/Root/Buttons/Cancel");
    }
}

TEST_F(Consent, TheLinksCarryTheRecipesOfTheirTitles)
{
    Global<TextFitCheck>();
    OpenInSession(false);
    for (const std::string_view link : {"TermsOfUse", "EULA", "PrivacyPolicy"}) {
        Text& title = FindInPopups(fmt::format("GDPRPopup/Root/Links/{}/Title", link)).RequireComponent<Text>();
        EXPECT_TRUE(title.IsReadInOtherLanguages()) << link;
        EXPECT_FALSE(title.IsReadByGuessing()) << link;
    }
}

TEST_F(Consent, CancellingKeepsTheStoredChoice)
{
    // Nothing is stored at the start, so the key still missing at the end proves that neither the
    // tap on the box nor Cancel wrote it.
    OpenInSession(false);
    TapOn("GDPRPopup/Root/Content/Choices/TrackingAds");
    TapOn("GDPRPopup/Root/Buttons/Cancel");
    EXPECT_FALSE(preferences.HasKey(PrefHelper::GDPR_MARKETING));
    EXPECT_FALSE(GameAccessor::Popup().IsShowingPopup());
}

using Downloads = SystemScreenTest;

TEST_F(Downloads, TheBundleUpdateShowsTheObsoleteMegabytes)
{
    // Zero bytes gives a fixed 414 MB instead of 0 MB. The second amount is about 3.59 MB and must
    // read 4, so the part of a megabyte isn't simply cut off.
    EXPECT_EQ(BundlesUpdatePopup::AmountOfBytesText(0), "<color=#9BFDFF>414 MB</color>");
    EXPECT_EQ(BundlesUpdatePopup::AmountOfBytesText(3 * 1024 * 1024 + 600 * 1024), "<color=#9BFDFF>4 MB</color>");

    // This is exactly 50 * 1,048,576 bytes, so rounding plays no part in the figure the popup
    // shows.
    Get<AssetBundleModel>().obsoleteBundleByteCount = 52'428'800;
    BundlesUpdatePopup::Open({});
    RunSeconds(1);
    Shoot("bundles-update");
    EXPECT_EQ(FindInPopups("BundlesUpdatePopup/Root/Amount/Value").RequireComponent<CustomText>().GetText(),
              "<color=#9BFDFF>50 MB</color>");
    TapOn("BundlesUpdatePopup/Root/Buttons/Confirm");
    EXPECT_FALSE(GameAccessor::Popup().IsShowingPopup());
}

TEST_F(Downloads, TheBarFillsByWholeMegabytesAndStaysEmptyWithoutATotal)
{
    constexpr uint64_t MEGABYTE = 1'048'576;
    // The first argument is in bytes and the second in megabytes. Five and a half megabytes count
    // as 5, and 5 / 10 is 0.5, where an uncut value would give 0.55. One byte short of a megabyte
    // still counts as 0.
    EXPECT_EQ(DownloadAllPopup::ProgressFill(MEGABYTE * 5 + MEGABYTE / 2, 10), 0.5f);
    EXPECT_EQ(DownloadAllPopup::ProgressFill(MEGABYTE - 1, 10), 0);
    // A total of 0 must give an empty bar and not the result of a division by zero.
    EXPECT_EQ(DownloadAllPopup::ProgressFill(MEGABYTE / 2, 0), 0) << "a pack under a megabyte";
}

TEST_F(Downloads, ConfirmingWithEveryBundleThereDoesNothing)
{
    DownloadAllPopup::Open({});
    RunSeconds(1);
    Shoot("download-all");
    TapOn("DownloadAllPopup/Root/Buttons/Confirm");
    // With nothing to fetch, Confirm must leave the question in place and not switch to the
    // progress part.
    EXPECT_TRUE(FindInPopups("DownloadAllPopup/Root/Question").IsActiveInHierarchy());
    EXPECT_FALSE(FindInPopups("DownloadAllPopup/Root/Download").IsActiveInHierarchy());

    // Every bundle is built in here, so the progress is only looked at.
    FindInPopups("DownloadAllPopup/Root/Question").SetActive(false);
    FindInPopups("DownloadAllPopup/Root/Download").SetActive(true);
    // The fill is chosen to agree with the figures: 411 of 1029 is about 0.4.
    FindInPopups("DownloadAllPopup/Root/Download/Bar/Fill").RequireComponent<Image>().SetFillAmount(0.4f);
    FindInPopups("DownloadAllPopup/Root/Download/Figures/Current").RequireComponent<CustomText>().SetText("411MB/");
    FindInPopups("DownloadAllPopup/Root/Download/Figures/Total").RequireComponent<CustomText>().SetText(" 1029MB");
    Shoot("download-all-progress");
    // Cancel lies outside the Question and Download parts, so it can still be tapped after the two
    // have been swapped.
    TapOn("DownloadAllPopup/Root/Buttons/Cancel");
    EXPECT_FALSE(GameAccessor::Popup().IsShowingPopup());
}

} // namespace
} // namespace Testing
