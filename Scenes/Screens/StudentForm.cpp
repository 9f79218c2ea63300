/*
 * Builds the form for a new student: name, age and class code, then avatar and gender, then the
 * Create button. Inputs, ticks and texts are stored in the form object, and the buttons call its
 * methods. Submitting the name moves on to the age and then to the class code, and submitting the
 * code does the same as the Validate button.
 */
#include "Cloud/CloudClient.h"
#include "Cloud/Model/Validation.h"
#include "Kits/Interface/Page.h"
#include "Screens/FrontScreens.h"
#include "StudentSystem/CreateStudentAccountManager.h"

namespace salita {
namespace {

using Form = CreateStudentAccountManager;

/// An input whose caption stands to its left.
TextInput& AddField(Object& panel, const std::string& name, Vec2 left, float width) {
    // `left` is the middle of the input's left edge, measured from the panel's top left corner.
    // The caption is 164 wide and centred 96 before it, so it ends 14 short of the input.
    AddLabel(panel, name + " caption", name, {Anchor::TopLeft, left - Vec2{96, 0}, {164, 60}},
             {Theme::Caption, Anchor::Right});
    // A place is given by its middle, hence half the width: Name starts at 200, is 520 wide and so
    // is centred at 460.
    return AddTextInput(panel, name, "", {Anchor::TopLeft, left + Vec2{width / 2, 0}, {width, 88}});
}

/// Returns the tick that marks it as chosen.
Object& AddChoice(Button& button, Form& form, void (Form::*select)()) {
    // `select` is a method of the form and takes no argument, so each choice needs its own. The
    // tick is a child of the button and stays at its corner.
    OnClick(button, form, select);
    Object& mark =
        AddBox(button.Owner(), button.Name() + " mark", {Anchor::TopRight, {-14, -14}, {52, 52}}, Theme::Pill);
    AddImage(mark, "Icons/check", Inset(8, 8, 8, 8));
    return mark;
}

void AddInputs(Object& panel, Form& form) {
    form.studentNameInput = AddField(panel, "Name", {200, -126}, 520);
    form.studentNameInput->characterLimit = LongestStudentName;  // as the school takes it
    form.ageInput = AddField(panel, "Age", {836, -126}, 148);
    form.classCodeInput = AddField(panel, "Class code", {200, -226}, 440);
    form.classCodeInput->placeholder = "Ask the teacher";
    // The lambda outlives this call, but `form` is a reference, so what it holds on to is the form
    // itself and not the parameter.
    form.studentNameInput->onSubmit.Add(form, [&] { form.ageInput->Focus(); });
    form.ageInput->onSubmit.Add(form, [&] { form.classCodeInput->Focus(); });
    // Shared by the code input and the button, so that both ways put the keyboard away before the
    // check.
    const auto validate = [&form] {
        // The rest of the form lies under the on-screen keyboard.
        if (TextInput* typing = TextInput::Focused()) typing->Unfocus();
        form.ValidateClassCode();
    };
    form.classCodeInput->onSubmit.Add(form, validate);
    OnClick(AddButton(panel, "Validate code", {Anchor::TopRight, {-200, -226}, {328, 88}}, {Theme::Gold, "key"}),
            validate);
    form.classValidationText = AddNotice(panel, {Anchor::TopRight, {-428, -306}, {784, 52}});

    // The answer may come after this function has returned, so the lambda uses nothing but the
    // form. Without a demo account the placeholder stays "Ask the teacher". The code is shown as a
    // hint and is not entered for the user.
    CloudClient::Current().FindDemoAccount(&form, [&](const std::optional<DemoAccount>& demo) {
        if (demo) form.classCodeInput->placeholder = "Demo class: " + demo->classCode;
    });
}

void AddChoices(Object& panel, Form& form) {
    // The return type must be given, or the lambda would try to return the button by value.
    const auto avatar = [&](std::string name, std::string_view picture, float x) -> Button& {
        Object& face =
            AddBox(panel, std::move(name), {Anchor::Top, {x, -418}, {144, 150}}, Theme::ButtonFace(Theme::White, 72));
        AddImage(face, picture, Inset(0, 0, 0, 6));
        return face.Add<Button>();
    };
    form.girlMark = AddChoice(avatar("Girl", GirlAvatar, -330), form, &Form::SelectGirlAvatar);
    form.boyMark = AddChoice(avatar("Boy", BoyAvatar, -160), form, &Form::SelectBoyAvatar);
    // Centred under the two avatars: -245 lies midway between -330 and -160. The gender text below
    // does the same for 130 and 345, rounded to 238.
    form.selectedAvatarText = AddLabel(panel, "Selected avatar", "", {Anchor::Top, {-245, -518}, {440, 46}});

    const auto gender = [&](std::string name, float x) -> Button& {
        return AddButton(panel, std::move(name), {Anchor::Top, {x, -428}, {190, 100}}, {Theme::Sky});
    };
    form.femaleMark = AddChoice(gender("Female", 130), form, &Form::SelectFemaleGender);
    form.maleMark = AddChoice(gender("Male", 345), form, &Form::SelectMaleGender);
    form.selectedGenderText = AddLabel(panel, "Selected gender", "", {Anchor::Top, {238, -518}, {440, 46}});
}

}  // namespace

void BuildStudentForm(Scene& scene) {
    Object& page = AddPage(scene, "Screens/classroom");
    auto& form = page.Add<Form>();
    OnClick(AddBackButton(page), form, &Form::GoBack);

    Object& panel = AddPanel(page, "Form", {Anchor::Top, {0, -360}, {1020, 676}});
    AddLabel(panel, "Title", "Who is joining the class?", {Anchor::Top, {0, -44}, {900, 60}}, {Theme::Heading});
    AddInputs(panel, form);
    AddChoices(panel, form);

    form.messageText = AddNotice(panel, {Anchor::BottomLeft, {376, 76}, {680, 92}});
    Button& create = AddButton(panel, "Create", {Anchor::BottomRight, {-160, 76}, {248, 92}}, {Theme::Green, "star"});
    // The form gets the button's own label, so that it can change the caption.
    form.createButtonText = create.GetInChildren<Label>();
    OnClick(create, form, &Form::SubmitStudent);
}

}  // namespace salita
