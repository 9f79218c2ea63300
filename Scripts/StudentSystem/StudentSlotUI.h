/*
 * Holds a student card's references to its texts, picture and buttons, and shows or hides the card
 * as a whole.
 */
#pragma once

#include "Graphics/Sprite.h"
#include "StudentSystem/StudentProfile.h"
#include "Ui/Button.h"
#include "Ui/Image.h"
#include "Ui/Label.h"

namespace salita {

class ManageStudentAccountManager;

/// One student's card in the picker.
class StudentSlotUI : public Component {
public:
    Ref<Object> slotRoot;
    Ref<Button> openButton;
    Ref<Image> avatarImage;
    Ref<Label> studentNameText;
    Ref<Label> detailsText;
    Ref<Button> editButton;
    Ref<Button> deleteButton;
    Sprite girlAvatarSprite;
    Sprite boyAvatarSprite;

    // The buttons keep sending this index until the card is filled again.
    void SetData(const StudentProfile& profile, int index, ManageStudentAccountManager& manager) const;
    void SetEmpty() const { Hide(slotRoot); }
};

}  // namespace salita
