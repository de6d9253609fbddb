// Who made the deliverable, their skills, and a message to them about it.

import { SendHorizontal } from "lucide-react";
import { useState } from "react";
import type { Persona } from "../../../../core/store/records";
import { Avatar, Button, rowKey } from "../../../../core/ui";
import { useDashboardValues } from "../../dashboard-context";

export interface CreatorCardProps {
  creator: Persona | undefined;
  by: string | undefined;
  roleCode: string | undefined;
  chiefOfStaffName: string;
  avatarStyle: string;
  onSend: (text: string) => void;
}

export function CreatorCard({ creator, by, roleCode, chiefOfStaffName, avatarStyle, onSend }: CreatorCardProps) {
  const { skillsOfRole } = useDashboardValues();
  const [draft, setDraft] = useState("");
  const skills = roleCode ? skillsOfRole(roleCode) : [];
  const name = creator?.name || by;
  const send = () => {
    const text = draft.trim();
    if (text) onSend(text);
    setDraft("");
  };
  return (
    <section aria-label="Creator" className="flex flex-col gap-3 rounded-lg border border-border/50 bg-card/30 p-4">
      {(creator || by) && (
        <div className="flex items-start gap-3">
          <Avatar seed={name ?? ""} style={avatarStyle} className="h-9 w-9 shrink-0 rounded-full bg-secondary" />
          <div className="min-w-0 flex-1">
            <p className="text-sm font-medium daemon-text">
              <bdi>{name}</bdi>
            </p>
            <p className="text-[11px] text-muted-foreground">
              <span className="font-mono">{roleCode}</span>
              {creator?.harness && (
                <>
                  {" "}
                  · <bdi>{creator.harness}</bdi>
                </>
              )}
            </p>
            {skills.length > 0 && (
              <ul className="mt-2 flex flex-wrap gap-1.5" aria-label="Skills">
                {skills.map((skill, i, all) => (
                  <li
                    key={rowKey(all, i, "id")}
                    className="max-w-full rounded-full border border-border/60 px-2 py-0.5 text-[10px] daemon-text"
                  >
                    <bdi>{skill.name ?? skill.id}</bdi> · <bdi>{skill.harness}</bdi>
                  </li>
                ))}
              </ul>
            )}
          </div>
        </div>
      )}
      <form
        className="flex gap-2"
        onSubmit={(event) => {
          event.preventDefault();
          send();
        }}
      >
        <input
          value={draft}
          onChange={(event) => setDraft(event.target.value)}
          placeholder={`Message ${name || "creator"} about this deliverable...`}
          className="min-w-0 flex-1 rounded border border-border bg-background px-2 py-1 text-xs"
        />
        <Button type="submit" size="bare" aria-label="Send" className="px-2 text-primary">
          <SendHorizontal className="h-3.5 w-3.5" aria-hidden="true" />
        </Button>
      </form>
      <p className="text-[10px] text-muted-foreground">
        <bdi>{chiefOfStaffName}</bdi> routes your message to <bdi>{name || "the creator"}</bdi> · ULVEK verified
      </p>
    </section>
  );
}
