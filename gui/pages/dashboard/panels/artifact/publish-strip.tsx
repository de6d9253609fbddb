// The Chief of Staff's strip under a deliverable: the kind's prompt, one button per
// publishing action and Download, the tip, and "Not ready to publish?" with its two requests
// to the creator.

import { Avatar, Button } from "../../../../core/ui";
import { ARTIFACT_REQUESTS, type ArtifactActions } from "./artifact-actions";

export interface PublishStripProps {
  name: string;
  actions: ArtifactActions;
  creatorName: string | undefined;
  chiefOfStaffName: string;
  avatarStyle: string;
  /** The creator's role code, else the Chief of Staff's. */
  recipient: string;
  /** Who "Tell ... what you'd like changed" names. */
  tellName: string;
  onSend: (roleCode: string, text: string) => void;
}

export function PublishStrip({
  name,
  actions,
  creatorName,
  chiefOfStaffName,
  avatarStyle,
  recipient,
  tellName,
  onSend,
}: PublishStripProps) {
  const toChief = (text: string) => onSend("[COS]", text);
  return (
    <>
      <section aria-label="Publish" className="flex gap-3 rounded-lg border border-primary/30 bg-primary/5 p-4">
        <Avatar seed={chiefOfStaffName} style={avatarStyle} className="h-8 w-8 shrink-0 rounded-full bg-secondary" />
        <div className="flex min-w-0 flex-1 flex-col gap-2">
          <p className="text-xs font-medium">
            <bdi>{chiefOfStaffName}</bdi>
          </p>
          <p className="text-sm daemon-text">{actions.prompt(creatorName)}</p>
          <div className="flex flex-wrap gap-2">
            <Button variant="primary" onClick={() => toChief(ARTIFACT_REQUESTS.prepare(actions.primary, name))}>
              {actions.primary}
            </Button>
            {actions.secondary.map((label) => (
              <Button key={label} disabledLook="dimmed" onClick={() => toChief(ARTIFACT_REQUESTS.prepare(label, name))}>
                {label}
              </Button>
            ))}
            <Button disabledLook="dimmed" onClick={() => toChief(ARTIFACT_REQUESTS.download(name))}>
              Download
            </Button>
          </div>
          {actions.tip && <p className="text-[11px] text-muted-foreground">Tip: {actions.tip}</p>}
        </div>
      </section>
      <section aria-label="Not ready to publish?" className="flex flex-col gap-2 rounded-lg border border-border/50 bg-card/30 p-4">
        <p className="text-xs font-medium">Not ready to publish?</p>
        <div className="flex flex-wrap gap-2">
          <Button disabledLook="dimmed" onClick={() => onSend(recipient, ARTIFACT_REQUESTS.keepWorking(name))}>
            Continue Working
          </Button>
          <Button disabledLook="dimmed" onClick={() => onSend(recipient, ARTIFACT_REQUESTS.revise(name))}>
            Request Changes
          </Button>
        </div>
        <p className="text-[11px] text-muted-foreground">
          Tell <bdi>{tellName}</bdi> what you'd like changed, or just chat below.
        </p>
      </section>
    </>
  );
}
