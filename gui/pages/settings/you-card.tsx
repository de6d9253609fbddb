// "You": who the owner is to the team, and the owner's avatar.

import { useEffect, useState } from "react";
import { controlRoomActions, useOwnerAvatarSeed, useOwnerAvatarStyle, useOwnerName, useOwnerTitle, usePersonas } from "../../core/store";
import { Avatar, mergeClassNames } from "../../core/ui";
import { SettingsRow, SettingsSection } from "./settings-kit";
import { AVATAR_PREVIEW_STYLES, ownerSeedChoices, ownerTitleLabel, previewAvatars, type PreviewStyle } from "./settings-values";

export function YouCard() {
  const ownerName = useOwnerName();
  const ownerTitle = useOwnerTitle();
  const storedSeed = useOwnerAvatarSeed();
  const storedStyle = useOwnerAvatarStyle();
  const personas = usePersonas();
  const [preview, setPreview] = useState<PreviewStyle>(storedStyle);
  useEffect(() => setPreview(storedStyle), [storedStyle]);

  return (
    <SettingsSection title="You">
      <SettingsRow label="Display name">
        <bdi>{ownerName}</bdi>
      </SettingsRow>
      <SettingsRow label="Title">
        <bdi>{ownerTitleLabel(ownerTitle)}</bdi>
      </SettingsRow>
      <div className="flex flex-col gap-2">
        <span className="text-sm text-muted-foreground">Avatar style</span>
        <div role="radiogroup" aria-label="Avatar style" className="flex flex-wrap gap-1">
          {AVATAR_PREVIEW_STYLES.map((s) => (
            <button
              key={s.id}
              type="button"
              role="radio"
              aria-checked={preview === s.id}
              className={mergeClassNames(
                "rounded-md border px-2.5 py-1 text-xs",
                preview === s.id ? "border-primary/60 bg-primary/10 text-primary" : "border-border hover:bg-secondary",
              )}
              onClick={() => setPreview(s.id)}
            >
              {s.label}
            </button>
          ))}
        </div>
        <ul className="flex flex-wrap gap-3" aria-label="Team preview">
          {previewAvatars(personas, preview).map((a) => (
            <li key={a.key} className="flex w-12 flex-col items-center gap-1">
              {a.avatar ? (
                <Avatar seed={a.avatar.seed} style={a.avatar.style} className="h-9 w-9 rounded-full bg-secondary" />
              ) : (
                <span className="flex h-9 w-9 items-center justify-center rounded-full bg-secondary text-sm font-medium">{a.initial}</span>
              )}
              <span className="w-full truncate text-center text-[10px] text-muted-foreground">{a.label}</span>
            </li>
          ))}
        </ul>
      </div>
      {preview !== "initials" && (
        <div className="flex flex-col gap-2">
          <span className="text-sm text-muted-foreground">Your avatar</span>
          <div className="flex flex-wrap gap-1.5">
            {ownerSeedChoices(ownerName).map((seed) => (
              <button
                key={seed}
                type="button"
                aria-label={`Use avatar ${seed}`}
                aria-pressed={seed === storedSeed}
                className={mergeClassNames(
                  "h-10 w-10 shrink-0 rounded-full p-0.5 ring-offset-background",
                  seed === storedSeed ? "ring-2 ring-primary" : "hover:ring-1 hover:ring-border",
                )}
                onClick={() => controlRoomActions.setOwnerAvatar(seed, preview)}
              >
                <Avatar seed={seed} style={preview} className="h-full w-full rounded-full bg-secondary" />
              </button>
            ))}
          </div>
        </div>
      )}
    </SettingsSection>
  );
}
