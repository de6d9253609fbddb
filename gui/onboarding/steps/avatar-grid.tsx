import { Avatar, mergeClassNames } from "../wizard/kit";
import type { AvatarStyle } from "../wizard/state";
import { AVATAR_STYLES, avatarOptions, chosenAvatarSuffix } from "./catalogue";

export interface AvatarGridProps {
  ownerName: string;
  seed: string;
  style: AvatarStyle;
  onChoose(seed: string, style: AvatarStyle): void;
}

/** Style tabs and the eight owner avatars; switching the style keeps the chosen one. */
export function AvatarGrid({ ownerName, seed, style, onChoose }: AvatarGridProps) {
  const options = avatarOptions(ownerName);
  const chosen = chosenAvatarSuffix(seed);
  const chosenSeed = options.find((o) => o.suffix === chosen)?.seed ?? options[0].seed;
  const word = AVATAR_STYLES.find((s) => s.id === style)?.word ?? "pixel";
  return (
    <div className="flex flex-col items-start gap-2">
      <div className="wz-avatar-style-tabs" role="tablist">
        {AVATAR_STYLES.map((s) => (
          <button
            key={s.id}
            type="button"
            role="tab"
            aria-selected={s.id === style}
            className={mergeClassNames("wz-avatar-style-tab", s.id === style && "selected")}
            onClick={() => onChoose(chosenSeed, s.id)}
          >
            {s.label}
          </button>
        ))}
      </div>
      <div className="wz-owner-avatar-grid">
        {options.map((o) => (
          <button
            key={o.suffix}
            type="button"
            aria-label={`Choose ${word} avatar ${o.label}`}
            className={mergeClassNames("wz-owner-avatar-choice", o.suffix === chosen && "selected")}
            onClick={() => onChoose(o.seed, style)}
          >
            <Avatar seed={o.seed} style={style} className="h-full w-full" />
          </button>
        ))}
      </div>
    </div>
  );
}
