// The disc with an agent id's first two characters, tinted by its drift bucket.

import { mergeClassNames } from "../../core/ui";
import type { BucketStyle } from "./drift-values";
import { discText } from "./drift-values";

export function AgentDisc({ agentId, bucket, size = "sm" }: { agentId: string | undefined; bucket: BucketStyle; size?: "sm" | "lg" }) {
  return (
    <span
      aria-hidden="true"
      className={mergeClassNames(
        "flex shrink-0 items-center justify-center rounded-full font-mono font-semibold",
        bucket.fill,
        bucket.text,
        size === "lg" ? "h-10 w-10 text-sm" : "h-8 w-8 text-xs",
      )}
    >
      {discText(agentId)}
    </span>
  );
}
