#pragma once

#include "engine/engine.h"
#include "engine/widgets/widgets.h"

namespace keyhole::ui {

/// Celebrates a bought chapter. Once its animation has played, a touch anywhere on it destroys it.
class NewChapterUnlockedPanel : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void Load(const Sprite& chapterSprite, std::string_view chapterName);

    Ref<Image> chapterImage;
    Ref<Label> chapterNameText;

private:
    void OnEnabled() override { StartRoutine(AllowClosing()); }
    Routine AllowClosing();
};

}  // namespace keyhole::ui
