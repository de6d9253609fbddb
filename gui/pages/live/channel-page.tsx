// The Channel page (also the dashboard's channel panel): the work log through one filter.

import { useMemo, useState } from "react";
import { useChannel, useOwnerAvatarStyle, usePersonas } from "../../core/store";
import type { ChannelFilter } from "../../core/store/selectors";
import { PageFrame, rowKey } from "../../core/ui";
import { CHANNEL_FILTERS, FIRST_CHANNEL_FILTER } from "./channel-filters";
import { ChannelRow } from "./channel-row";
import { FilterChips } from "./filter-chips";

export function ChannelPage() {
  const [filter, setFilter] = useState<ChannelFilter>(FIRST_CHANNEL_FILTER);
  const messages = useChannel(filter);
  const personas = usePersonas();
  const avatarStyle = useOwnerAvatarStyle();
  const byCode = useMemo(() => new Map(personas.map((p) => [p.roleCode, p])), [personas]);

  return (
    <PageFrame
      eyebrow="// channel"
      title="The work log."
      subtitle="Read what's happening, in order."
      actions={<FilterChips label="Filter" entries={CHANNEL_FILTERS} chosen={filter} onChoose={setFilter} />}
    >
      {messages.length === 0 ? (
        <p className="text-sm text-muted-foreground">nothing in this filter</p>
      ) : (
        <ul className="flex flex-col gap-2" data-testid="channel-list">
          {messages.map((message, i, all) => (
            <ChannelRow
              key={rowKey(all, i, "id")}
              message={message}
              sender={message.fromRoleCode ? byCode.get(message.fromRoleCode) : undefined}
              avatarStyle={avatarStyle}
            />
          ))}
        </ul>
      )}
    </PageFrame>
  );
}
