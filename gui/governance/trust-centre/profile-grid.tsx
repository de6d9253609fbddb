// The profile cards of every profile whose persona is on the team.

import { rowKey } from "../../core/ui";
import type { TrustData } from "./use-trust-data";
import { ProfileCard } from "./profile-card";

export function ProfileGrid({ data, id }: { data: TrustData; id?: string }) {
  return (
    <div id={id} className="grid scroll-mt-20 grid-cols-[repeat(auto-fill,minmax(250px,1fr))] gap-3">
      {data.profiles.map((profile, i, all) => {
        const persona = data.personaOf(profile.roleCode);
        if (!persona) return null;
        return (
          <ProfileCard
            key={rowKey(all, i, "roleCode")}
            profile={profile}
            persona={persona}
            avatarStyle={data.avatarStyle}
            onOpen={() => data.openAgent(persona.roleCode)}
          />
        );
      })}
    </div>
  );
}
