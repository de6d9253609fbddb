// One message of the work log; an escalation carries an accent bar and stronger text.

import type { AvatarStyle, ChannelMessage, Persona } from "../../core/store/records";
import { Avatar, mergeClassNames, formatClockTime } from "../../core/ui";

export interface ChannelRowProps {
  message: ChannelMessage;
  sender?: Persona;
  avatarStyle: AvatarStyle;
}

export function ChannelRow({ message, sender, avatarStyle }: ChannelRowProps) {
  const escalation = message.kind === "escalation";
  const name = message.fromName ?? sender?.name ?? "";
  return (
    <li
      className={mergeClassNames(
        "relative flex gap-3 rounded-md border border-border/40 bg-card/30 px-3 py-2.5",
        escalation && "border-l-2 border-l-primary bg-primary/5",
      )}
      data-kind={message.kind}
    >
      <Avatar seed={name} style={avatarStyle} className="mt-0.5 h-7 w-7 shrink-0 rounded-full bg-secondary" />
      <div className="min-w-0 flex-1">
        <div className="flex flex-wrap items-center gap-x-2 gap-y-0.5 text-xs">
          <bdi className="max-w-full truncate font-medium">{name}</bdi>
          <span className="daemon-text font-mono text-[10px] text-muted-foreground">{sender?.roleCode ?? message.fromRoleCode}</span>
          {sender?.harness && <span className="text-[11px] text-muted-foreground">{sender.harness}</span>}
          <span className="ml-auto text-[11px] text-muted-foreground">{message.at ? formatClockTime(message.at) : ""}</span>
        </div>
        <p
          className={mergeClassNames(
            "mt-1 text-sm leading-relaxed daemon-text [unicode-bidi:plaintext]",
            escalation ? "font-medium text-foreground" : "text-foreground/85",
          )}
        >
          {message.text}
        </p>
        {message.filePath && <div className="mt-1 font-mono text-[11px] text-muted-foreground break-all">{message.filePath}</div>}
      </div>
    </li>
  );
}
