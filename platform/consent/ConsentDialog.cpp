/*
 * Builds the consent dialog once, hidden, and then follows the consent client by polling. Update
 * compares the client's shown form with what is on screen and, when a form appears, picks the page
 * that matches it. The buttons pass the player's choice to the client's Answer and do not hide
 * anything themselves; the dialog closes on the Update that finds no form shown.
 */
#include "platform/consent/ConsentDialog.h"

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilders.h"
#include "platform/consent/ConsentClient.h"

namespace platform::consent {

namespace {
constexpr glm::vec4 kShade{0.0f, 0.0f, 0.0f, 0.6f};
constexpr glm::vec4 kSheet{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kInk{0.12f, 0.13f, 0.16f, 1.0f};

// The cast is unchecked, so the component must sit on an object whose transform is a
// RectTransform, as the UI builders' results are used here.
engine::ui::RectTransform& RectOf(engine::Component& component) {
    return static_cast<engine::ui::RectTransform&>(component.transform());
}

// Looked up on each use instead of being cached; callers handle null, so the dialog stays hidden
// while no client is registered.
ConsentClient* Client() {
    return engine::Engine::Get().services().Get<ConsentClient>();
}

constexpr glm::vec4 kPrimary{0.74f, 0.84f, 1.0f, 1.0f};
constexpr glm::vec4 kSecondary{0.90f, 0.91f, 0.93f, 1.0f};

// The label serves as both the object's name and its visible text, so rewording a button also
// renames its object.
engine::ui::Button& PageButton(engine::Transform& page, const char* label, float y, const glm::vec4& fill) {
    engine::ui::Button& button = engine::ui::MakeButton(page, label, label, {420.0f, 56.0f});
    RectOf(button).SetAnchoredPosition({0.0f, y});
    if (auto* face = button.gameObject().GetComponent<engine::ui::Image>()) face->SetColor(fill);
    return button;
}

void Line(engine::Transform& page, const char* name, const char* text, float y, int size) {
    RectOf(engine::ui::Label(page, name, text, size, kInk)).SetAnchoredPosition({0.0f, y});
}
}  // namespace

// Both pages are children of one sheet and exist from the start; later code just switches them on
// and off, which is why Update and the handlers use the page pointers without checks.
void ConsentDialog::Awake() {
    engine::ui::Canvas& canvas = engine::ui::MakeCanvas(gameObject().scene(), "Consent Canvas",
                                                        {1280.0f, 720.0f}, 0.5f, kSortingOrder);
    canvas.transform().SetParent(&transform(), false);
    m_Dialog = &engine::ui::Panel(canvas.transform(), kDialogName);
    RectOf(engine::ui::MakeImage(*m_Dialog, "Shade", kShade)).StretchToParent();
    engine::ui::Image& sheet = engine::ui::MakeImage(*m_Dialog, "Sheet", kSheet, {640.0f, 560.0f});

    m_MainPage = &engine::ui::Panel(sheet.transform(), "Consent Page");
    Line(*m_MainPage, "Title", "Lockup asks for your consent", 220.0f, 30);
    Line(*m_MainPage, "Body 1", "We and our partners use your data to show you", 160.0f, 18);
    Line(*m_MainPage, "Body 2", "personalised ads and measure how they perform.", 132.0f, 18);
    Line(*m_MainPage, "Body 3", "You can change your choice at any time in the settings.", 96.0f, 16);
    // The three buttons step down by 76 units, 10, -66 and -142: 56 for the button's height and 20
    // for the gap.
    PageButton(*m_MainPage, "Consent", 10.0f, kPrimary).onClick +=
        engine::Bind(this, &ConsentDialog::OnConsent);
    PageButton(*m_MainPage, "Do not consent", -66.0f, kSecondary).onClick +=
        engine::Bind(this, &ConsentDialog::OnDoNotConsent);
    PageButton(*m_MainPage, "Manage options", -142.0f, kSecondary).onClick +=
        engine::Bind(this, &ConsentDialog::OnManageOptions);

    m_OptionsPage = &engine::ui::Panel(sheet.transform(), "Options Page");
    Line(*m_OptionsPage, "Title", "Manage your choices", 220.0f, 30);
    m_Personalised =
        &engine::ui::MakeToggle(*m_OptionsPage, "Personalised ads", "Personalised ads", {420.0f, 40.0f});
    RectOf(*m_Personalised).SetAnchoredPosition({0.0f, 60.0f});
    // Sits at the height of the lowest button on the first page.
    PageButton(*m_OptionsPage, "Confirm choices", -142.0f, kPrimary).onClick +=
        engine::Bind(this, &ConsentDialog::OnConfirmChoices);
    // Hidden to agree with m_Showing, which starts as false; otherwise Update would see no change
    // and leave the dialog up.
    m_Dialog->gameObject().SetActive(false);
}

void ConsentDialog::Update() {
    ConsentClient* client = Client();
    const std::optional<ConsentClient::Form> form = client ? client->ShownForm() : std::nullopt;
    // Work is done only when a form appears or goes. Without this test the lines below would run
    // every frame, undoing a switch to the options page and clearing the toggle under the player's
    // hand.
    if (form.has_value() == m_Showing) return;
    m_Showing = form.has_value();
    m_Dialog->gameObject().SetActive(m_Showing);
    if (!m_Showing) return;
    // The privacy-options form opens on the choices; the consent form on its three buttons.
    const bool options = *form == ConsentClient::Form::PrivacyOptions;
    m_MainPage->gameObject().SetActive(!options);
    m_OptionsPage->gameObject().SetActive(options);
    // Each opening starts with the toggle off, so confirming without touching it refuses
    // personalised ads, even if an earlier answer allowed them.
    m_Personalised->SetIsOn(false);
}

void ConsentDialog::OnConsent() {
    if (ConsentClient* client = Client()) client->Answer(true);
}

void ConsentDialog::OnDoNotConsent() {
    if (ConsentClient* client = Client()) client->Answer(false);
}

// Changes the page and leaves the client's form as it is: the same form is still open, and
// OnConfirmChoices answers it.
void ConsentDialog::OnManageOptions() {
    m_MainPage->gameObject().SetActive(false);
    m_OptionsPage->gameObject().SetActive(true);
}

void ConsentDialog::OnConfirmChoices() {
    // The toggle is read at the tap, so flipping it beforehand has no effect on the stored answer.
    if (ConsentClient* client = Client()) client->Answer(m_Personalised->isOn());
}

}  // namespace platform::consent
