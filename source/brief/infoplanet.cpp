/*
 * Runs the pop-up as a sequence driven by step: open starts the animation, its end lets the panel
 * grow, and at full height typeOne adds characters to the text box. mOpening covers the first two
 * stages, while the panel height alone decides whether typing runs. Lines come from a queue that
 * is refilled when it runs out, so the readout can go on without end. close resets the height and
 * the text but keeps the queue.
 */
#include "brief/infoplanet.h"

#include "hge/hgeanim.h"
#include "helper/hgeimagefont.h"
#include "resourcemanager.h"
#include "widget/image.h"
#include "widget/scrollarea.h"
#include "widget/textbox.h"

#include <hge.h>

namespace {

// The readout: nonsense data lines, typed over and over.
const char* const kLines[] = {"asdfjs fktr\n", "as fjsjfkr\n", "aqdfhfzm\n", "ahdftudo-\n",
                              "agd tidw\n",    "gddfpsdp\n",   "12+ 4=2\n"};
// Once the limit is typed, the text is cut after the first line feed found
// from this index on.
constexpr std::size_t kCutFrom = 13;

}  // namespace

InfoPlanet::InfoPlanet(hgeAnimation* animation, int x, int y)
    : mHge(hgeCreate(HGE_VERSION))
    , mAnimation(animation)
    , mPicture(std::make_unique<Image>(ResourceManager::instance()->getSprite("info-panel"), 14, 6))
    , mTextBox(std::make_unique<TextBox>())
    , mPanel(std::make_unique<gcn::Container>())
{
    setOpaque(false);
    // Played once per opening: the panel grows when it has ended.
    mAnimation->SetMode(HGEANIM_FWD | HGEANIM_NOLOOP);
    mAnimation->Stop();
    mAnimation->SetFrame(0);
    setSize(128, 64);
    setPosition(x, y);

    mPanel->setPosition(0, 0);
    mPanel->setOpaque(false);
    mPanel->setVisible(false);
    mPanel->setSize(128, 1);
    mPicture->setId("panel");
    mPanel->add(mPicture.get());

    mTextBox->setSize(mPicture->getWidth(), mPicture->getHeight());
    mTextBox->setFont(ResourceManager::instance()->getGuiFont("neuropol-5"));
    mTextBox->setForegroundColor(gcn::Color(2, 235, 232, 255));
    mTextBox->setEditable(false);
    mTextBox->setOpaque(false);
    mScrollArea = std::make_unique<ScrollArea>(mTextBox.get());
    mScrollArea->setPosition(15, 6);
    mScrollArea->setSize(mPicture->getWidth(), mPicture->getHeight());
    mScrollArea->setScrollPolicy(gcn::ScrollArea::SHOW_NEVER, gcn::ScrollArea::SHOW_NEVER);
    mScrollArea->setOpaque(false);
    mPanel->add(mScrollArea.get());
    add(mPanel.get());
    fillLines();
}

InfoPlanet::~InfoPlanet()
{
    // Detached from the outside in, so that no container still points at a widget when the members
    // are destroyed.
    clear();
    mPanel->clear();
    mScrollArea->setContent(nullptr);
    mHge->Release();
}

void InfoPlanet::fillLines()
{
    // Counted afresh at each refill; the seven lines, line feeds included, give 68.
    mLengthLimit = 0;
    for (const char* line : kLines) {
        mLines.emplace_back(line);
        mLengthLimit += static_cast<int>(mLines.back().size());
    }
}

const std::string& InfoPlanet::getTyped() const
{
    return mTyped;
}

void InfoPlanet::open()
{
    setVisible(true);
    mOpening = true;
    mAnimation->Play();
}

void InfoPlanet::logic()
{
    step(mHge->Timer_GetDelta());
}

void InfoPlanet::step(float dt)
{
    mAnimation->Update(dt);
    if (mOpening && !mAnimation->IsPlaying()) {
        mPanel->setVisible(true);
        if (mPanelHeight < kOpenHeight) {
            // Kept as a float because a frame may add less than a pixel: 0.005 s gives 0.75, which
            // an int would lose.
            mPanelHeight += kGrowSpeed * dt;
            mPanel->setHeight(static_cast<int>(mPanelHeight));
        } else {
            mOpening = false;
        }
    }
    if (mPanelHeight >= kOpenHeight) {
        mTypeTimer -= dt;
        if (mTypeTimer <= 0.0f) {
            // The overshoot is dropped and a frame types at most one character, even one that
            // lasts 0.1 s.
            mTypeTimer = kTypeDelay;
            typeOne();
        }
    }
    gcn::Container::logic();
}

void InfoPlanet::typeOne()
{
    if (mCurrentLine.empty()) {
        if (mLines.empty()) {
            fillLines();
        }
        mCurrentLine = mLines.front();
        mLines.pop_front();
        if (mLines.empty()) {
            fillLines();
        }
    }
    // The line is not empty here: each one holds at least its line feed.
    mTyped.push_back(mCurrentLine.front());
    mCurrentLine.erase(0, 1);
    ++mTypedCount;
    if (mTypedCount >= mLengthLimit) {
        // At the first cut 68 characters stand. The line feed at index 11 lies before the start,
        // so the one at 22 is found and two lines, 23 characters, go; 45 stay, and 23 more are
        // typed before the next cut.
        const std::size_t cut = mTyped.find('\n', kCutFrom);
        if (cut != std::string::npos) {
            mTyped.erase(0, cut + 1);
        }
        mTypedCount = static_cast<int>(mTyped.size());
    }
    mTextBox->setText(mTyped);
}

void InfoPlanet::draw(gcn::Graphics* graphics)
{
    int x = 0;
    int y = 0;
    getAbsolutePosition(x, y);
    mAnimation->Render(static_cast<float>(x), static_cast<float>(y));
    drawChildren(graphics);
}

void InfoPlanet::mouseExited(gcn::MouseEvent&)
{
    close();
}

void InfoPlanet::close()
{
    mAnimation->Stop();
    mPanel->setVisible(false);
    // Below kOpenHeight again, which also stops the typing in step.
    mPanelHeight = 1.0f;
    mPanel->setHeight(1);
    mTypedCount = 0;
    // The rest of a half-typed line is lost; the next opening begins with the next line in the
    // queue.
    mCurrentLine.clear();
    mTyped.clear();
    mTextBox->setText("");
    mOpening = false;
}
