/*
 * Plays a banner as two modifier sequences that run side by side. The backdrop's sequence also
 * moves the first glint, and the text's also moves the second. show resets the positions and
 * builds both sequences anew; after that update and process drive them, and the named events come
 * back through onAction. Hiding the banner stops update and render, but process still runs.
 */
#include "level/titlemusic.h"

#include "entity/textentity.h"
#include "helper/myfont.h"
#include "hge/hgesprite.h"
#include "modifier/movemodifier.h"
#include "modifier/sequencemodifier.h"
#include "modifier/timermodifier.h"
#include "resourcemanager.h"

namespace {

constexpr float kSlideSpeed = 1500.0f;
constexpr float kRight = 0.0f;
constexpr float kLeft = 180.0f;
constexpr float kBannerY = 700.0f;
constexpr float kGlintY = 713.0f;
constexpr DWORD kTitleColour = 0xFF04CFCF;

Entity* makeGlint()
{
    // The caller owns the result; the constructor below hands it to a unique_ptr.
    auto* glint = new Entity();
    glint->setSprite(ResourceManager::instance()->getSprite("par1", true, true));
    glint->getSprite()->SetHotSpot(16.0f, 16.0f);
    return glint;
}

Modifier* wait(float seconds)
{
    return new TimerModifier(seconds);
}

}  // namespace

TitleMusic::TitleMusic()
    : mBackdrop(new Entity()),
      mGlint1(makeGlint()),
      mGlint2(makeGlint()),
      mText(new TextEntity())
{
    mVisible = false;
    mBackdrop->setSprite(ResourceManager::instance()->getSprite("back-music-text", true, true));
    MyFont* font = ResourceManager::instance()->getFont("neuropol-24");
    // Every later user of the font sees the banner's colour.
    font->setColor(kTitleColour);
    mText->mFont = font;
    // Plain pointers to the entities owned above; replacing one of those would leave a stale
    // pointer here.
    mChildren = {mBackdrop.get(), mGlint1.get(), mGlint2.get(), mText.get()};
}

TitleMusic::~TitleMusic() = default;

void TitleMusic::show(std::string title)
{
    mVisible = true;
    mGlint1->setPosition(-16.0f, kGlintY);
    mGlint2->setPosition(1040.0f, kGlintY);
    mBackdrop->setPosition(-1024.0f, kBannerY);

    // Without this a second show during a running banner would leave the old sequence in place,
    // and its "stop-render" would hide the new title early.
    mBackdrop->removeAllModifiers();
    auto* backdrop = new SequenceModifier();
    backdrop->addModifier(wait(1.5f));
    // From -1024 a move of 1024 to the right ends at 0 and takes about 0.68 s at this speed.
    auto* slideIn = new MoveModifier(mBackdrop.get(), kSlideSpeed, kRight, 1024.0f);
    slideIn->setId("adjust-position-back");
    slideIn->setListener(this);
    backdrop->addModifier(slideIn);
    backdrop->addModifier(wait(0.05f));
    backdrop->addModifier(new MoveModifier(mGlint1.get(), kSlideSpeed, kRight, 1056.0f));
    backdrop->addModifier(wait(2.0f));
    backdrop->addModifier(wait(0.2f));
    backdrop->addModifier(new MoveModifier(mBackdrop.get(), kSlideSpeed, kRight, 1024.0f));
    backdrop->addModifier(new TimerModifier("stop-render", this, 0.01f));
    mBackdrop->addModifier(backdrop);

    mText->setText(std::move(title));
    // Measured after setText, because the start and both slides of the text depend on the new
    // title's width.
    const float width = mText->mFont->getStringWidth(mText->getText(), true);
    mText->setPosition(1024.0f + width / 2.0f, kBannerY);

    mText->removeAllModifiers();
    // Only the times keep the two sequences together. With a title 200 wide the text is done after
    // about 5.4 s and the backdrop's sequence hides the banner after about 5.8 s, so a changed
    // wait in one shifts it against the other.
    auto* text = new SequenceModifier();
    text->addModifier(wait(1.5f));
    // Titles of any width stop at 515: one 200 wide starts at 1124 and moves 609.
    text->addModifier(new MoveModifier(mText.get(), kSlideSpeed, kLeft, mText->mX - 515.0f));
    text->addModifier(wait(0.2f));
    text->addModifier(wait(2.0f));
    text->addModifier(new MoveModifier(mGlint2.get(), kSlideSpeed, kLeft, 1072.0f));
    text->addModifier(wait(0.2f));
    text->addModifier(new MoveModifier(mText.get(), kSlideSpeed, kLeft, width / 2.0f + 512.0f));
    mText->addModifier(text);
}

void TitleMusic::onAction(const std::string& name)
{
    // The other event pins the backdrop to exactly 0 after its slide in, so the slide out starts
    // from a known place.
    if (name == "stop-render")
        mVisible = false;
    else if (name == "adjust-position-back")
        mBackdrop->mX = 0.0f;
}

void TitleMusic::update(float dt)
{
    if (!mVisible)
        return;
    for (AbstractEntity* child : mChildren)
        child->update(dt);
    updateModifiers(dt);
}

void TitleMusic::process()
{
    for (AbstractEntity* child : mChildren)
        child->process();
    processModifiers();
}

void TitleMusic::render()
{
    if (!mVisible)
        return;
    for (AbstractEntity* child : mChildren)
        child->render();
    renderModifiers();
}
