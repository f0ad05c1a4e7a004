#pragma once
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"

/// The overlay's balance popup: sets the gems, the coins of the current world and the bank notes, and adds to the
/// happy guests the leaderboard counts. Each Enter saves the game.
class DummyGemsCoinsSetter : public Component {
public:
    Ref<InputField> gemsInputField;
    Ref<InputField> coinsInputField;
    Ref<InputField> bankNotesInputField;
    Ref<InputField> leaderboardScoreInputField;
    Ref<Button> gemsEnterBtn;
    Ref<Button> coinsEnterBtn;
    Ref<Button> bankNotesEnterBtn;
    Ref<Button> leaderboardScoreEnterBtn;

    void OnValueChanged();
    void OnValueEnd();
    void OnValueSelected();
    void ResetAllInputText();
    void OnGemsSet();
    void OnCoinsSet();
    void OnBankNotesSet();
    void OnLeaderboardScoreSet();
    void LogTouchAlert();

    AUTHORED(DummyGemsCoinsSetter, gemsInputField, coinsInputField, bankNotesInputField, leaderboardScoreInputField,
             gemsEnterBtn, coinsEnterBtn, bankNotesEnterBtn, leaderboardScoreEnterBtn)
    OPERATIONS(DummyGemsCoinsSetter, OnValueChanged, OnValueEnd, OnValueSelected, ResetAllInputText, OnGemsSet,
               OnCoinsSet, OnBankNotesSet, OnLeaderboardScoreSet, LogTouchAlert)

protected:
    void OnEnable() override;

private:
    void Validate();
    void Refresh();
    void Done(const Ref<InputField>& field);
};

/// The overlay's story popup: sets the story episode, the story conversation and the current level, as numbers
/// from 1. Each Enter saves the game.
class DummyLevelStorySetter : public Component {
public:
    Ref<InputField> episodeInputField;
    Ref<InputField> storyInputField;
    Ref<InputField> levelInputField;
    Ref<Button> episodeEnterBtn;
    Ref<Button> storyEnterBtn;
    Ref<Button> levelEnterBtn;
    Ref<Label> currentEpisodeText;
    Ref<Label> currentStoryText;
    Ref<Label> currentLevelText;

    void OnValueChanged();
    void OnValueEnd();
    void OnValueSelected();
    void ResetAllInputText();
    void OnEpisodeSet();
    void OnStorySet();
    void OnLevelSet();

    AUTHORED(DummyLevelStorySetter, episodeInputField, storyInputField, levelInputField, episodeEnterBtn, storyEnterBtn,
             levelEnterBtn, currentEpisodeText, currentStoryText, currentLevelText)
    OPERATIONS(DummyLevelStorySetter, OnValueChanged, OnValueEnd, OnValueSelected, ResetAllInputText, OnEpisodeSet,
               OnStorySet, OnLevelSet)

protected:
    void OnEnable() override;

private:
    void Validate();
    void Refresh();
    void Done(const Ref<InputField>& field, const Ref<Label>& label, int value);
};
