import { Avatar, mergeClassNames } from "../wizard/kit";
import type { AvatarStyle } from "../wizard/state";
import { AVATAR_STYLES, avatarOptions, chosenAvatarSuffix } from "./catalogue";
import type { StepProps } from "./step-props";

export type AvatarGridProps = Pick<StepProps, "state" | "dispatch">;

/** Style tabs and the eight owner avatars for the owner's name; switching the style keeps the chosen one. */
export function AvatarGrid({ state, dispatch }: AvatarGridProps) {
  const { userName: ownerName, avatarSeed: seed, avatarStyle: style } = state;
  const onChoose = (nextSeed: string, nextStyle: AvatarStyle) => dispatch({ type: "chooseAvatar", seed: nextSeed, style: nextStyle });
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
